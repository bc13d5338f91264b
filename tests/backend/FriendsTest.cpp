#include "backend/wrappers/Friends.h"
#include "backend/core/GameSparksManager.h"
#include "backend/wrappers/Login.h"
#include "services/Services.h"
#include "social/friends/FriendsList.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"
#include "tutorial/TutorialManager.h"

namespace Stonefray {
namespace {

using RequestStatus = BackendWrapper::FriendDetails::RequestStatus;
namespace Friends = BackendWrapper::Friends;

class FriendsAgainstTheServer : public EngineTest {
protected:
    FriendsAgainstTheServer() { ServerAddress::SetCurrent(server.Address()); }
    ~FriendsAgainstTheServer() override { ServerAddress::SetCurrent({}); }

    bool Await(const std::function<bool()>& condition) {
        return Eventually(
            [&] {
                Step(10);
                return condition();
            },
            std::chrono::seconds(60));
    }

    void SignIn() {
        StartServices();
        Spawn("FileDownloader: {}");
        Spawn("TutorialManager: {}").GetComponent<TutorialManager>()->SkipAll = true;
        Spawn("{GameSparksManager: {}, /Sdk: {BackendSdk: {}}}").GetComponent<GameSparksManager>()->StartGameSparks();
        bool loggedIn = false;
        BackendWrapper::Login::DeviceAuthentication(
            "Warrior", {this, [&] {
                            BackendWrapper::Login::SendLogin("test", {}, {this, [&](bool) { loggedIn = true; }});
                        }});
        ASSERT_TRUE(Await([&] { return loggedIn; }));
    }

    std::optional<RequestStatus> StatusOf(const std::string& playerId) {
        std::optional<RequestStatus> answer;
        Friends::GetFriendRequestStatus(playerId, {this, [&](RequestStatus status) { answer = status; }});
        EXPECT_TRUE(Await([&] { return answer.has_value(); })) << playerId;
        return answer;
    }

    TestServer server;
};

// The game asks the server whether its player has asked another for a friendship, which a request from an earlier
// session on this device counts for; only someone on the client's own list is answered without asking.
TEST_F(FriendsAgainstTheServer, TheRequestStatusIsTheServersWordUnlessTheListHoldsThePlayer) {
    TestClient stranger(server), asked(server), befriended(server), asking(server);
    for (TestClient* player : {&stranger, &asked, &befriended, &asking})
        player->LogIn();
    {
        // The player that the game will sign in as.
        TestClient sameDevice(server, DataFolders::NoBackup());
        sameDevice.LogIn();
        sameDevice.Do("CreateFriendRequest", {{"targetPlayer", asked.Id()}});
        sameDevice.Do("CreateFriendRequest", {{"targetPlayer", befriended.Id()}});
        befriended.Do("AcceptFriendRequest", {{"FriendId", sameDevice.Id()}});
        asking.Do("CreateFriendRequest", {{"targetPlayer", sameDevice.Id()}});
    }
    SignIn();

    const std::pair<const TestClient*, RequestStatus> cases[] = {
        {&stranger, RequestStatus::None},
        {&asked, RequestStatus::Pending},
        {&befriended, RequestStatus::Accepted},
        {&asking, RequestStatus::None},
    };
    for (const auto& [player, expected] : cases)
        EXPECT_EQ(StatusOf(player->Id()), expected) << player->Id();
    EXPECT_EQ(StatusOf("nobody at all"), RequestStatus::None);

    // Once the list has come, the one who asked this player is on it, and no request is needed.
    FriendsList& list = FriendsList::Instance();
    list.Refresh();
    ASSERT_TRUE(Await([&] { return list.PlayerIdIsFriend(asking.Id()); }));
    std::optional<RequestStatus> listed;
    Friends::GetFriendRequestStatus(asking.Id(), {this, [&](RequestStatus status) { listed = status; }});
    EXPECT_EQ(listed, RequestStatus::Accepted) << "answered at once";
}

} // namespace
} // namespace Stonefray
