/*
 * Plays one computer match against a test server, from sign-in to payout, and checks that the
 * profile and the analytics agree with the result. A client with this device's identity starts the
 * match first; the game then signs in as the same player, finds the match on its profile and loads
 * the battle from it. One blow ends the battle, and everything after that waits on what the server
 * sends back.
 */
#include "backend/core/Backend.h"
#include "backend/core/GameSparksManager.h"
#include "backend/wrappers/Game.h"
#include "backend/wrappers/Login.h"
#include "battle/sim/GameCompleteResponse.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "data/constants/Scenes.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Scenes.h"
#include "net/MatchInstance.h"
#include "net/MatchSession.h"
#include "services/Services.h"
#include "services/analytics/library/AnalyticsService.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"
#include "tutorial/TutorialManager.h"

namespace Stonefray {
namespace {

using testing::HasSubstr;

// The address is shared by the whole process, so the fixture sets it once its server member exists
// and clears it before that member is destroyed.
class MatchReport : public EngineTest {
protected:
    MatchReport() { ServerAddress::SetCurrent(server.Address()); }
    ~MatchReport() override { ServerAddress::SetCurrent({}); }

    // A whole battle and an upload under the sanitizers, on a busy machine, can take far longer than usual.
    bool Await(const std::function<bool()>& condition) {
        return Eventually(
            [&] {
                // The condition can only change while the game runs, so each look is preceded by a
                // step.
                Step(10);
                return condition();
            },
            std::chrono::seconds(90));
    }

    // The battle is won by fiat, which a server that checks results would not pay.
    TestServer server{{"--computer-wait", "0", "--check-threads", "0"}};
};

TEST_F(MatchReport, AWonBattleIsPaidByTheServerAndReachesAnalytics) {
    {
        // The block closes this client before the game signs in as the same player.
        TestClient sameDevice(server, DataFolders::NoBackup());
        sameDevice.LogIn();
        sameDevice.StartComputerMatch();
    }
    StartServices();
    Spawn("FileDownloader: {}");
    Spawn("TutorialManager: {}").GetComponent<TutorialManager>()->SkipAll = true;
    Spawn("{GameSparksManager: {}, /Sdk: {BackendSdk: {}}}").GetComponent<GameSparksManager>()->StartGameSparks();
    // The login is sent from the authentication's callback, so it never goes out ahead of the
    // answer.
    BackendWrapper::Login::DeviceAuthentication("Warrior", {this, [] { BackendWrapper::Login::SendLogin("test"); }});
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    ASSERT_TRUE(Await([&] { return user.CurrentMatch != nullptr; }));

    MatchSession::Carry(std::make_shared<MatchInstance>(user.CurrentMatch));
    Scenes::Load(Constants::GameplaySceneName);
    ASSERT_TRUE(Await([] { return GameManager::Instance() && GameManager::Instance()->IsGamePlaying(); }));
    int experience = 0;
    // Added before the blow, or the response could come with nobody listening.
    BackendWrapper::Game::OnGameCompleteResponse.Add(
        this, [&](const GameCompleteResponse& response) { experience = response.TotalXPEarned(); });
    // Damage equal to all the opponent's hit points ends the battle in one blow.
    GameManager::Instance()->TakeDamage(Player::GetRemotePlayer()->HitPoints, Player::GetLocalPlayer()->PlayerIndex(),
                                        -1);

    ASSERT_TRUE(Await([&] { return experience > 0; }));
    EXPECT_EQ(user.WinCount, 1);
    // The player is new, so the whole balance is what this one battle paid.
    EXPECT_EQ(user.CurrentPlayerXP, experience);
    std::string events;
    // The condition stores each reply in events, so the checks below read the very text that
    // satisfied it.
    EXPECT_TRUE(
        Await([&] { return (events = server.Admin({"analytics"})).find(R"("event_type":"match")") != events.npos; }));
    EXPECT_THAT(events, HasSubstr(R"("vs_ai":true,"result":"win")"));
    EXPECT_THAT(events, HasSubstr("post_tutorial_battle_00"));
    EXPECT_THAT(Quillmark::Analytics::AnalyticsService::DroppedEvents(), testing::IsEmpty());
}

} // namespace
} // namespace Stonefray
