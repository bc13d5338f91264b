#pragma once

#include "support/EngineTest.h"
#include "support/TestServer.h"

namespace Stonefray {

/// The game against a real server of its own, as a player starts it: the services, the backend and the login. It signs
/// in as the player of the data folder, so a TestClient given DataFolders::NoBackup() before SignIn() is that player
/// on the same device, and can set the account up first.
class GameAgainstTheServer : public EngineTest {
protected:
    GameAgainstTheServer();
    ~GameAgainstTheServer() override;

    /// Steps the game until the condition holds. False if it has not within a minute of real time, which a server
    /// under the sanitizers on a busy machine may need.
    bool Await(const std::function<bool()>& condition);
    /// Starts the game's services and backend, and waits for the login's answer; a fatal failure if none comes.
    void SignIn();

    TestServer server;
};

} // namespace Stonefray
