/*
 * Checks how push tokens and push messages travel between the app services, the messaging managers
 * and the scripted backend. A login starts the app services, DeliverPending hands over what they
 * hold, and a token is registered with the backend once the load has completed. Handled messages
 * are counted by their log line.
 */
#include "backend/core/GameSparksMessageCentre.h"
#include "platform/services/AppServices.h"
#include "services/CloudMessagingManager.h"
#include "services/FirebaseManager.h"
#include "services/IServicesBackend.h"
#include "support/ScriptedBackend.h"

#include <gmock/gmock.h>

namespace Stonefray {
namespace {

class PushTest : public ScriptedBackendTest {
protected:
    PushTest() {
        // The handler is added under this fixture's address, and the log text is the sign that a
        // message was handled.
        Log::OnMessage.Add(this, [this](LogType, const std::string& message) {
            if (message.starts_with("Got a firebase message"))
                ++messagesHandled;
        });
    }

    /// As each login does.
    static void StartAppServices() { FirebaseManager::OnInitialiseResult(std::nullopt); }

    CloudMessagingManager& manager = *Spawn("CloudMessagingManager: {}").GetComponent<CloudMessagingManager>();
    AppServices& services = AppServices::Instance();
    int messagesHandled = 0;
};

TEST_F(PushTest, ATokenThatComesDuringARegistrationIsSentOnceThatEnds) {
    StartAppServices();
    services.DeliverPending();
    EXPECT_TRUE(sent.empty()) << "not before the login has loaded";
    IServicesBackend::OnLoadComplete();
    ASSERT_EQ(sent.size(), 1u);
    const std::string first = sent[0].request.Body()["pushId"];
    EXPECT_THAT(first, testing::StartsWith("desktop-"));
    EXPECT_EQ(sent[0].request.Body()["deviceOS"], "FCM");

    // The first registration is still unanswered, so this token has to wait for its reply.
    services.OnTokenReceived("second-token");
    IServicesBackend::OnLoadComplete();
    EXPECT_EQ(sent.size(), 1u) << "one registration at a time";
    // The reply takes the first request off the list, so the one left below is the new
    // registration.
    Succeed();
    EXPECT_FALSE(manager.IsPushRegistered()) << "the reply was for the older token";
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].request.Body()["pushId"], "second-token");
    Succeed();
    EXPECT_TRUE(manager.IsPushRegistered());
}

TEST_F(PushTest, EachMessageIsHandledOnceHoweverManyLoginsThereHaveBeen) {
    // If each login added another listener, the message below would be counted four times.
    for (int login = 0; login < 4; ++login) {
        StartAppServices();
        services.DeliverPending();
    }
    services.DeliverMessage({.From = "operator", .Data = {}});
    EXPECT_EQ(messagesHandled, 1);

    Destroy(&manager.Owner());
    // Gives the engine time to carry the destruction out before the next message.
    Advance(0.1f);
    services.DeliverMessage({.From = "operator", .Data = {}});
    EXPECT_EQ(messagesHandled, 1) << "nothing listens once the manager has gone";
}

TEST_F(PushTest, WhatTheOperatorPushesThroughTheBackendReachesTheAppServicesOnceTheyHaveAManager) {
    StartAppServices();
    services.DeliverPending();
    const BackendMessage pushed(Json{{"@class", ".ScriptMessage_GenericPush"}, {"data", {{"from", "operator"}}}});
    GameSparksMessageCentre::OnGenericPushMessage(pushed);
    EXPECT_EQ(messagesHandled, 0);
    Spawn("FirebaseManager: {}");
    GameSparksMessageCentre::OnGenericPushMessage(pushed);
    // The count is 1 and not 2, so the push that came before the manager was dropped, not kept for
    // it.
    EXPECT_EQ(messagesHandled, 1);
}

} // namespace
} // namespace Stonefray
