#pragma once

// The games that are connected: who each one is, and the road from a request to its rule. A request runs in one
// transaction and is answered after the commit, so whatever a game has been told has been stored.

#include "server/match/Matchmaker.h"
#include "server/net/Listener.h"

#include <map>

namespace Stonefray::Server {

class Sessions {
public:
    Sessions(Realm& realm, Listener& listener);

    void OnOpened(ConnectionId id, const ServerAddress& reachedAt);
    void OnMessage(ConnectionId id, const Json& body) { Handle(id, body, 0); }
    void OnClosed(ConnectionId id);

    /// Ends the searches that are due, passes on what the operator has done, and answers the reports that have
    /// waited long enough for their checks.
    void Update();
    /// Keeps what the checks of matches have decided, and answers the reports that waited for them.
    void TakeChecks();

private:
    struct Session {
        ConnectionId id = 0;
        ServerAddress reachedAt;
        std::string nonce;
        /// It has shown the key and the secret.
        bool admitted = false;
        std::string playerId;
        /// The game has its tables, and so can take messages about its profile.
        bool loggedIn = false;
    };

    /// A request whose rule waits for the check of a match.
    struct Deferred {
        ConnectionId id = 0;
        Json body;
        std::string matchId;
        std::chrono::steady_clock::time_point until;
        int deferrals = 0;
    };

    void Handle(ConnectionId id, const Json& body, int deferrals);
    Json Answer(Session& session, const Json& body, int deferrals);
    Json Connect(Session& session, const Attributes& request);
    Json Authenticate(Session& session, const Attributes& request);
    Json RunRule(Session& session, const Json& body, const std::string& name, int deferrals);
    void Bind(Session& session, const std::string& playerId);
    void Unbind(Session& session);
    /// The game can take messages about its profile, and its player's friends see it online.
    void SignIn(Session& session);
    /// Pushes whatever has been posted since to those of its players who are online. A post that was rolled back
    /// leaves nothing waiting, so pushing for it is harmless.
    void PushPosted();

    void CatchUpWithOperator();
    void PushWaitingMessages(const Session& session);
    void Push(const std::string& playerId, const Json& message);

    Realm& m_Realm;
    Listener& m_Listener;
    Matchmaker m_Matchmaker;
    std::map<ConnectionId, Session> m_Sessions;
    std::map<std::string, ConnectionId> m_ConnectionOfPlayer;
    std::vector<Deferred> m_Deferred;
};

} // namespace Stonefray::Server
