#include "backend/wrappers/Friends.h"
#include "social/friends/FriendsList.h"
#include "support/GameAgainstTheServer.h"

namespace Stonefray {
namespace {

using RequestStatus = BackendWrapper::FriendDetails::RequestStatus;
namespace Friends = BackendWrapper::Friends;

class FriendsAgainstTheServer : public GameAgainstTheServer {
protected:
    std::optional<RequestStatus> StatusOf(const std::string& playerId) {
        std::optional<RequestStatus> answer;
        Friends::GetFriendRequestStatus(playerId, {this, [&](RequestStatus status) { answer = status; }});
        EXPECT_TRUE(Await([&] { return answer.has_value(); })) << playerId;
        return answer;
    }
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
    ASSERT_NO_FATAL_FAILURE(SignIn());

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
