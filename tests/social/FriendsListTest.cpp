/*
 * Tests how the friends singleton is kept up to date: by a refresh that is limited in time and
 * replaces the list, by pushed friend events that change single records, and by a removal that
 * waits for its reply. The fixture listens to both of the list's events, so each test can tell a
 * change of the list from a change of one friend's status.
 */
#include "social/friends/FriendsList.h"
#include "backend/wrappers/Friends.h"
#include "data/constants/Profile.h"
#include "support/ScriptedBackend.h"

#include <gtest/gtest.h>

namespace Stonefray {
namespace {

using BackendWrapper::FriendDetails;
using Status = FriendDetails::Status;
using RequestStatus = FriendDetails::RequestStatus;
namespace Friends = BackendWrapper::Friends;

FriendDetails Friend(std::string id, RequestStatus request, Status status = Status::Offline) {
    return {.m_PlayerId = id, .m_DisplayName = "name of " + id, .m_requestStatus = request, .m_Status = status};
}

class FriendsListTest : public ScriptedBackendTest {
protected:
    FriendsListTest() {
        list.OnFriendsListChanged.Add(&list, [this] { ++listChanges; });
        list.OnFriendStatusChanged.Add(
            &list, [this](const FriendDetails& details) { statusChanges.push_back(details.m_PlayerId); });
    }
    int Requests() const { return static_cast<int>(sent.size()); }

    FriendsList& list = FriendsList::Instance();
    int listChanges = 0;
    std::vector<std::string> statusChanges;
};

TEST_F(FriendsListTest, RefreshesAtMostEveryFiveMinutes) {
    // Each wait is added to the ones before it. The limit runs from the last refresh that was
    // sent: 10 + 291 = 301 seconds allows the second, 100 more do not allow a third, and 100 + 201
    // = 301 do. The requests stay unanswered, so the size of sent is the running total.
    const std::pair<float, int> waits[] = {{0, 1}, {10, 1}, {291, 2}, {100, 2}, {201, 3}};
    for (const auto& [seconds, expected] : waits) {
        Advance(seconds);
        list.Refresh();
        EXPECT_EQ(Requests(), expected) << "after " << seconds << " s";
    }
}

TEST_F(FriendsListTest, ARefreshReplacesTheWholeList) {
    list.Friends.Set("gone", Friend("gone", RequestStatus::Accepted));
    list.Refresh();
    // The entry "d" is no object and is skipped without spoiling the rest. Bob comes without a
    // stat, so no status change is told for him, and Ann's avatar has no frame, so she gets the
    // default border.
    Succeed(R"({"friendsStatus": {
        "a": {"name": "Ann", "stat": 1, "req": 2, "avatar": {"id": 2120}},
        "b": {"name": "Bob", "req": 1},
        "c": {"name": "Cat", "stat": 2, "req": 2},
        "d": 7}})");
    EXPECT_EQ(list.Friends.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(statusChanges, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(listChanges, 1);
    // Being in the list is enough here: Bob's req differs from that of the other two and he still
    // counts.
    EXPECT_TRUE(list.PlayerIdIsFriend("b"));
    EXPECT_EQ(list.GetAvatarId("a"), 2120);
    EXPECT_EQ(list.GetAvatarBorderId("a"), Constants::DefaultAvatarBorderId);
    EXPECT_EQ(list.GetAvatarId("nobody"), Constants::DefaultAvatarId);
}

TEST_F(FriendsListTest, PushedEventsKeepTheListCurrent) {
    struct Case {
        const char* what;
        Event<const FriendDetails&>& event;
        FriendDetails pushed;
        bool listed;
        Status status;
        int listChanges;
    };
    // Two rows stand out. A status change adds the unlisted friend but raises no list change, and
    // an accepted request is stored as Available although the pushed record says Offline.
    const Case cases[] = {
        {"a status change adds quietly", Friends::OnFriendStatusChanged,
         Friend("x", RequestStatus::Accepted, Status::Busy), true, Status::Busy, 0},
        {"an accepted request is online", Friends::OnFriendRequestAccepted, Friend("x", RequestStatus::Accepted), true,
         Status::Available, 1},
        {"a received request is listed", Friends::OnFriendRequestReceived, Friend("x", RequestStatus::Pending), true,
         Status::Offline, 1},
        {"an added friend is listed", Friends::OnFriendAdded, Friend("x", RequestStatus::Accepted), true,
         Status::Offline, 1},
        {"a removal of the unlisted still tells", Friends::OnFriendRemoved, Friend("x", RequestStatus::None), false,
         Status::Offline, 1},
        {"a rejection removes", Friends::OnFriendRequestRejected, Friend("x", RequestStatus::Rejected), false,
         Status::Offline, 1},
    };
    for (const Case& c : cases) {
        // Each case starts with "x" unlisted, so the two removals show that the list change is
        // raised even when nothing was there to remove.
        list.Friends.clear();
        listChanges = 0;
        c.event(c.pushed);
        // An ASSERT, since the next check dereferences what Find returns for "x".
        ASSERT_EQ(list.PlayerIdIsFriend("x"), c.listed) << c.what;
        if (c.listed)
            EXPECT_EQ(list.Friends.Find("x")->m_Status, c.status) << c.what;
        EXPECT_EQ(listChanges, c.listChanges) << c.what;
    }
}

TEST_F(FriendsListTest, ARemovalWaitsForTheBackend) {
    list.Friends.Set("x", Friend("x", RequestStatus::Accepted));
    list.RemoveFriend("x");
    // The friend stays listed until the backend agrees, so a removal that fails would not have
    // hidden anyone.
    EXPECT_TRUE(list.PlayerIdIsFriend("x"));
    EXPECT_EQ(Succeed()["eventKey"], "RemoveFriend");
    EXPECT_FALSE(list.PlayerIdIsFriend("x"));
    EXPECT_EQ(listChanges, 1);
}

} // namespace
} // namespace Stonefray
