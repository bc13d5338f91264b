#include "server/GameServer.h"

#include "server/Sessions.h"
#include "server/WebEndpoints.h"
#include "server/match/Relay.h"
#include "server/match/ResultCheck.h"
#include "server/net/EventThread.h"
#include "server/rules/News.h"

#include <fmt/format.h>

#include <unistd.h>

namespace Stonefray::Server {
namespace {

using namespace std::chrono_literals;

/// A port that is free for TCP may be taken for UDP.
constexpr int FreePortAttempts = 20;

} // namespace

GameServer::GameServer(const Options& options)
    : m_Lock(options.DataDir), m_Realm(options), m_SeatTokens(options.DataDir),
      m_RelayedTurns(std::make_unique<RelayedTurns>()) {
    if (options.CheckThreads > 0) {
        m_Checker = std::make_unique<ResultChecker>(options.DataDir / "checks", options.CheckThreads);
        m_Realm.checker = m_Checker.get();
    }
    m_Realm.relayed = m_RelayedTurns.get();
    m_Realm.store.Prune();
    m_Realm.OfferBundle();
    News::OfferShipped(m_Realm, options.DefaultBundle.parent_path() / "news");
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

GameServer::~GameServer() = default;

std::optional<std::string> GameServer::Exposure() const {
    if (m_Listener->OnLoopbackOnly() || !m_Realm.options.ApiSecret.empty())
        return std::nullopt;
    return fmt::format("Anyone who can reach {0} may make accounts on this server, play on it and upload to it: it has "
                       "no secret. Set {1} to the same word for the server and for every game that may join.",
                       Address().HostAndPort(), Protocol::ApiSecretVariable);
}

void GameServer::StopWhenReadable(int descriptor) {
    m_Listener->WhenReadable(descriptor, [this] { m_Listener->Stop(); });
}

void GameServer::StopWithParent() {
    // An orphan is adopted by another process, so its parent changes. A parent that is killed cannot close our input
    // for us if it has handed the same pipe to another child, so this does not wait for that.
    const pid_t parent = getppid();
    m_Listener->Every(250ms, [this, parent] {
        if (getppid() != parent)
            m_Listener->Stop();
    });
}

void GameServer::Run() {
    Sessions sessions(m_Realm, *m_Listener);
    m_Listener->Every(100ms, [&] { sessions.Update(); });
    m_Listener->Every(1h, [&] { m_Realm.store.Prune(); });
    // However long a request takes, the matches at the relay keep their pace: bounding each request's work keeps it
    // short, but a stranger's largest analytics upload still holds this thread for tens of milliseconds on a busy
    // machine. The relay shares only the record of the turns that it passed on, and the store, which it reads on a
    // connection of its own.
    EventThread relay;
    relay.Every(Relay::UpdatePeriod, [&] { m_Relay->Update(); });
    relay.WhenReadable(m_Relay->Socket(), [&] { m_Relay->Receive(); });
    relay.Start();
    if (m_Checker)
        m_Listener->WhenReadable(m_Checker->ReadyDescriptor(), [&] { sessions.TakeChecks(); });
    m_Listener->Run({.onOpened = std::bind_front(&Sessions::OnOpened, &sessions),
                     .onMessage = std::bind_front(&Sessions::OnMessage, &sessions),
                     .onClosed = std::bind_front(&Sessions::OnClosed, &sessions),
                     .onHttp = [&](HttpRequest request) -> HttpAnswer {
                         return [&, answer = ReadHttp(m_Realm, std::move(request))] {
                             // So that a setting is in force as soon as the operator's command has returned.
                             sessions.Update();
                             return answer();
                         };
                     }});
}

void GameServer::OpenPorts() {
    m_Listener.emplace(Address(), m_Realm.options.Connections);
    m_Relay = std::make_unique<Relay>(
        Address().host, m_Listener->Port(),
        [this](std::string_view token) {
            // The operator may have moved the clock, which tokens lapse by.
            m_SeatTokens.Refresh();
            const std::optional<std::string> seat = m_SeatTokens.SubjectOfToken(TokenPurpose::Relay, token);
            return seat ? std::optional(Seat::FromText(*seat)) : std::nullopt;
        },
        *m_RelayedTurns, std::chrono::duration_cast<std::chrono::steady_clock::duration>(m_Realm.options.SeatGrace));
}

} // namespace Stonefray::Server
