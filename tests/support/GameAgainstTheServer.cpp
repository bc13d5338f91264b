/*
 * Points the game at the fixture's own server for as long as the fixture lives, and signs in
 * through the game's own components. Waiting mixes game frames with real time, because the server
 * is a separate process.
 */
#include "support/GameAgainstTheServer.h"

#include "backend/core/GameSparksManager.h"
#include "backend/wrappers/Login.h"
#include "services/Services.h"
#include "tutorial/TutorialManager.h"

namespace Stonefray {

GameAgainstTheServer::GameAgainstTheServer() {
    ServerAddress::SetCurrent(server.Address());
}

GameAgainstTheServer::~GameAgainstTheServer() {
    ServerAddress::SetCurrent({});
}

bool GameAgainstTheServer::Await(const std::function<bool()>& condition) {
    return Eventually(
        [&] {
            // Ten frames run before each test, even if the condition already holds.
            Step(10);
            return condition();
        },
        std::chrono::seconds(60));
}

void GameAgainstTheServer::SignIn() {
    StartServices();
    Spawn("FileDownloader: {}");
    Spawn("TutorialManager: {}").GetComponent<TutorialManager>()->SkipAll = true;
    Spawn("{GameSparksManager: {}, /Sdk: {BackendSdk: {}}}").GetComponent<GameSparksManager>()->StartGameSparks();
    bool loggedIn = false;
    BackendWrapper::Login::DeviceAuthentication(
        "Warrior", {this, [&] {
                        // Any answer to the login ends the wait, whatever bool it carries.
                        BackendWrapper::Login::SendLogin("test", {}, {this, [&](bool) { loggedIn = true; }});
                    }});
    ASSERT_TRUE(Await([&] { return loggedIn; }));
}

} // namespace Stonefray
