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
    void OnMessage(ConnectionId id, const Json& body);
    void OnClosed(ConnectionId id);

    /// Ends the searches that are due, and passes on what the operator has done.
    void Update();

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

    Json Answer(Session& session, const Json& body);
    Json Connect(Session& session, const Attributes& request);
    Json Authenticate(Session& session, const Attributes& request);
    Json RunRule(Session& session, const Json& body, const std::string& name);
    void Bind(Session& session, const std::string& playerId);
    void Unbind(Session& session);
    /// The game can take messages about its profile, and its player's friends see it online.
    void SignIn(Session& session);
    void TellLater(const std::vector<std::string>& playerIds);
    /// Pushes what the rules have posted to those whom they told, once the game has its response.
    void PushTold();

    void CatchUpWithOperator();
    void PushWaitingMessages(const Session& session);
    void Push(const std::string& playerId, const Json& message);

    Realm& m_Realm;
    Listener& m_Listener;
    Matchmaker m_Matchmaker;
    std::map<ConnectionId, Session> m_Sessions;
    std::map<std::string, ConnectionId> m_ConnectionOfPlayer;
    std::vector<std::string> m_Told;
};

} // namespace Stonefray::Server
