#include "server/GameServer.h"

#include "server/WebEndpoints.h"

#include <fmt/format.h>

namespace Stonefray::Server {
namespace {

using namespace std::chrono_literals;

/// A port that is free for TCP may be taken for UDP.
constexpr int FreePortAttempts = 20;

} // namespace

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
