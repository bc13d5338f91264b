#include "server/GameServer.h"

#include "server/WebEndpoints.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace Stonefray::Server {
namespace {

using namespace std::chrono_literals;

/// The server of a game that has just been killed takes a moment to follow it.
constexpr auto LockPatience = 1s;
/// A port that is free for TCP may be taken for UDP.
constexpr int FreePortAttempts = 20;

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    create_directories(folder);
    m_Descriptor = open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (m_Descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot write to " + folder.string());
    const auto deadline = std::chrono::steady_clock::now() + LockPatience;
    for (; flock(m_Descriptor, LOCK_EX | LOCK_NB) != 0; std::this_thread::sleep_for(20ms)) {
        if (std::chrono::steady_clock::now() > deadline) {
            close(m_Descriptor);
            throw std::runtime_error(fmt::format("Stonefray is already running with the data in {}. Close the other "
                                                 "copy, or give this one a folder of its own with --data-dir.",
                                                 folder.string()));
        }
    }
}

FolderLock::~FolderLock() {
    close(m_Descriptor);
}

GameServer::GameServer(const Options& options) : m_Lock(options.DataDir), m_Realm(options) {
    m_Realm.store.Prune();
    m_Realm.OfferBundle();
    for (int attempt = 1; !m_Relay; ++attempt) {
        try {
            OpenPorts();
        } catch (const std::runtime_error&) {
            if (options.Listen.port != 0 || attempt == FreePortAttempts)
                throw;
        }
    }
    m_Realm.options.Listen.port = m_Listener->Port();
}

void GameServer::StopWhenReadable(int descriptor) {
    m_Listener->WhenReadable(descriptor, [this] { m_Listener->Stop(); });
}

void GameServer::Run() {
    Sessions sessions(m_Realm, *m_Listener);
    m_Listener->Every(100ms, [&] { sessions.Update(); });
    m_Listener->Every(1h, [&] { m_Realm.store.Prune(); });
    m_Listener->Every(Relay::UpdatePeriod, [&] { m_Relay->Update(); });
    m_Listener->WhenReadable(m_Relay->Socket(), [&] { m_Relay->Receive(); });
    m_Listener->Run({.onOpened = std::bind_front(&Sessions::OnOpened, &sessions),
                     .onText = std::bind_front(&Sessions::OnText, &sessions),
                     .onClosed = std::bind_front(&Sessions::OnClosed, &sessions),
                     .onHttp = [&](const HttpRequest& request) {
                         // So that a setting is in force as soon as the operator's command has returned.
                         sessions.Update();
                         return AnswerHttp(m_Realm, request);
                     }});
}

void GameServer::OpenPorts() {
    m_Listener.emplace(Address());
    m_Relay.emplace(Address().host, m_Listener->Port(), [this](std::string_view token) {
        const std::optional<std::string> seat = m_Realm.store.SubjectOfToken(TokenPurpose::Relay, token);
        return seat ? std::optional(Seat::FromText(*seat)) : std::nullopt;
    });
}

} // namespace Stonefray::Server
