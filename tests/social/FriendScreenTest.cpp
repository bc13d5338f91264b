/*
 * Runs the friends screen, its removal popup and the social notification counters against a
 * backend that the test answers. The fixture fills the profile, the guild and the friends
 * singleton, then spawns and opens the screen, so the first rows come from known data. Tests
 * change that data or tap a row, step frames so that the list can catch up, and read the result
 * through Rows, a component or the requests in sent. The counters are spawned by the tests that
 * need them and are fed by pushed challenges.
 */
#include "social/friends/FriendScreen.h"
#include "backend/core/GameSparksMessageCentre.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "engine/ui/Label.h"
#include "platform/services/ShareSheet.h"
#include "social/friends/ChallengeManager.h"
#include "social/friends/FriendsList.h"
#include "social/friends/InviteFriendURLButton.h"
#include "social/guild/SocialScreen.h"
#include "support/ScriptedBackend.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/BasicButton.h"

#include <gmock/gmock.h>

namespace Stonefray {
namespace {

using BackendWrapper::FriendDetails;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The id doubles as the display name, so texts can be foretold: removing "bob" asks "Remove bob
// from your friends?".
FriendDetails Friend(std::string id, FriendDetails::RequestStatus request,
                     FriendDetails::Status status = FriendDetails::Status::Offline) {
    return {.m_PlayerId = id, .m_DisplayName = id, .m_requestStatus = request, .m_Status = status};
}

/// The friends screen over a backend that the test answers. The local player "me" is in a guild with Ann, who is
/// also a friend, and Gus, who is not.
class FriendScreenTest : public ScriptedBackendTest {
protected:
    FriendScreenTest() {
        Apply(R"({"playerDetails": {"player_id": "me", "display_name": "Me", "guild_id": "g1", "invites_vested": 2}})");
        Apply(R"({"guildData": {"id": "g1", "meta": {"name": "Owls", "players": {
            "gus": {"role": "member", "name": "gus", "avatarObj": {"id": 2120, "frame_id": 2150}},
            "me": {"role": "leader", "name": "Me"},
            "ann": {"role": "member", "name": "ann"}}}}})");
        using enum FriendDetails::RequestStatus;
        using enum FriendDetails::Status;
        // One friend for each online status, one request that is pending and one that was
        // rejected; the last must not show up anywhere in the list.
        for (const FriendDetails& details :
             {Friend("cat", Accepted, Busy), Friend("ann", Accepted, Offline), Friend("bob", Accepted, Available),
              Friend("zed", Pending), Friend("old", Rejected)})
            FriendsList::Instance().Friends.Set(details.m_PlayerId, details);
        // The popup is a sibling of the screen, and the controller reaches it by the relative path
        // ../RemoveFriendConfirmPopup, so moving or renaming either object here breaks the link.
        m_root = &Spawn(R"(
RegisterChildScreens:
/ErrorMessagePopup: {inherits: UI/ErrorMessagePopup}
/FriendsScreen:
  inherits: Frontend/FriendsScreen
  FriendScreenController: {m_ConfirmPopup: ../RemoveFriendConfirmPopup}
/RemoveFriendConfirmPopup: {inherits: Frontend/RemoveFriendConfirmPopup})");
        m_root->Find("FriendsScreen")->GetComponent<MenuScreen>()->UI_Show();
        // Gives the screen time to open and build its rows. What it requested on the way is then
        // dropped, so a test finds in sent just what it caused itself.
        Step(30);
        sent.clear();
    }

    FriendListController& List() const {
        return *Ref(m_root->Find("FriendsScreen")->GetComponentInChildren<FriendListController>());
    }
    /// Each row as a title, or as "row " and whose it is.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        // Reads the content's children in their order, which is the order on screen. The label
        // test is the loosest match and so comes last; put first, it would also take a row or
        // banner that has a label inside.
        for (const auto& child : m_root->Find("FriendsScreen/Body/List/Content")->Children()) {
            // A destroyed row can still be among the children for a while, and counting it would
            // show a removed friend or a row twice.
            if (child->IsDoomed())
                continue;
            if (auto* row = child->GetComponent<FriendsListEntryItem>())
                rows.push_back("row " + row->PlayerId());
            else if (child->GetComponent<FriendInviteArea>())
                rows.push_back("banner");
            else if (auto* label = child->GetComponentInChildren<Label>(Search::IncludeInactive))
                rows.push_back(label->Text());
        }
        return rows;
    }
    MenuScreen& Popup() const { return *Ref(m_root->Find("RemoveFriendConfirmPopup")->GetComponent<MenuScreen>()); }

    GameObject* m_root = nullptr;
};

TEST_F(FriendScreenTest, TheListHoldsItsSectionsInOrderWithGuildmatesAfterTheFriends) {
    // Friends are ordered by status and not by name: bob is available, cat busy and ann offline.
    // Ann has two rows because she is both friend and guildmate, and the local player "me" gets
    // none.
    EXPECT_THAT(Rows(),
                ElementsAre("banner", "Challenges", "No challenges yet. Tap the swords beside a friend to send one.",
                            "Friend requests", "row zed", "Friends", "row bob", "row cat", "row ann", "Guildmates",
                            "row gus", "row ann", ""));

    // Only friends can be challenged or removed; a guildmate who is no friend keeps the profile.
    for (const char* id : {"bob", "gus"}) {
        GameObject& row = Ref(List().GetFriendItem(id))->Owner();
        const bool isFriend = std::string_view(id) == "bob";
        EXPECT_EQ(row.Find("Battle")->ActiveSelf(), isFriend) << id;
        EXPECT_EQ(row.Find("Remove")->ActiveSelf(), isFriend) << id;
        EXPECT_TRUE(row.Find("Profile")->ActiveSelf()) << id;
    }
}

TEST_F(FriendScreenTest, ARemovedFriendAndALeftGuildLeaveTheList) {
    FriendsList::Instance().Friends.Remove("bob");
    // Raised twice with no step in between, so a rebuild for each call must not leave doubled rows
    // behind.
    FriendsList::Instance().OnFriendsListChanged();
    FriendsList::Instance().OnFriendsListChanged();
    // An empty guild id means no guild. The Guildmates section goes with its title, while ann
    // keeps her row among the friends.
    Apply(R"({"playerDetails": {"guild_id": ""}})");
    Step(2);
    EXPECT_THAT(Rows(),
                ElementsAre("banner", "Challenges", "No challenges yet. Tap the swords beside a friend to send one.",
                            "Friend requests", "row zed", "Friends", "row cat", "row ann", ""));
}

TEST_F(FriendScreenTest, RemovingAFriendAsksOnceAndSendsOnlyOnAYes) {
    // The cast is unchecked and holds because bob was set up as an accepted friend.
    auto& row = static_cast<FriendsListEntryItem_Accepted&>(*Ref(List().GetFriendItem("bob")));
    row.UI_Remove();
    Step(30);
    ASSERT_TRUE(Popup().IsShowing());
    EXPECT_EQ(m_root->Find("RemoveFriendConfirmPopup/Body/Note/Message")->GetComponent<Label>()->Text(),
              "Remove bob from your friends?");
    // A second tap while the question is up asks nothing more.
    row.UI_Remove();
    m_root->Find("RemoveFriendConfirmPopup")->GetComponent<RemoveFriendConfirmPopup>()->UI_No();
    Step(30);
    EXPECT_FALSE(Popup().IsShowing());
    // Neither the two taps nor the No may reach the backend; the request belongs to the Yes alone.
    EXPECT_TRUE(sent.empty());

    // The row is looked up again, so this half does not rely on the earlier one having outlived
    // the popup.
    Ref(List().GetFriendItem("bob"))->GetComponent<FriendsListEntryItem_Accepted>()->UI_Remove();
    Step(30);
    m_root->Find("RemoveFriendConfirmPopup")->GetComponent<RemoveFriendConfirmPopup>()->UI_Yes();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].request.Body()["eventKey"], "RemoveFriend");
    EXPECT_EQ(sent[0].request.Body()["PlayerId"], "bob");
    // The backend's consent is what removes the friend; the steps after it let the list drop the
    // row.
    Succeed();
    Step(2);
    EXPECT_EQ(List().GetFriendItem("bob"), nullptr);
}

TEST_F(FriendScreenTest, TheBannerLightsOneMarkerPerVestedInviteUpToFive) {
    GameObject& banner = Ref(m_root->Find("FriendsScreen")->GetComponentInChildren<FriendInviteArea>())->Owner();
    const auto lit = [&] {
        std::vector<bool> markers;
        for (const char* name : {"M0", "M1", "M2", "M3", "M4"})
            markers.push_back(banner.Find(fmt::format("Markers/{}/Lit", name))->ActiveSelf());
        return markers;
    };
    // The order matters: 7 lights all five markers, so the 0 that follows also shows that lit ones
    // are turned off again.
    const std::pair<int, std::vector<bool>> cases[] = {{2, {true, true, false, false, false}},
                                                       {7, {true, true, true, true, true}},
                                                       {0, {false, false, false, false, false}}};
    for (const auto& [vested, expected] : cases) {
        // The doubled braces are literal ones to fmt, so a value of 7 gives {"playerDetails":
        // {"invites_vested": 7}}.
        Apply(fmt::format(R"({{"playerDetails": {{"invites_vested": {}}}}})", vested));
        EXPECT_THAT(lit(), ElementsAreArray(expected)) << vested << " vested";
    }
}

TEST_F(FriendScreenTest, TheInviteButtonWaitsForItsLinkAndSharesItOnce) {
    auto& invite = *Ref(m_root->Find("FriendsScreen")->GetComponentInChildren<InviteFriendURLButton>());
    auto& button = *Ref(invite.GetComponent<BasicButton>());
    events.clear();

    invite.UI_InviteFriend();
    // The button is off while the link is on its way, which keeps a second tap from asking for
    // another.
    EXPECT_FALSE(button.InputEnabled());
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].request.Body()["eventKey"], "GenerateFriendInviteURL");
    // The subject and message arrive as text keys. The shared text has their wording with the link
    // at its end.
    Succeed(R"({"inviteSubject": "INVITE_SUBJECT", "inviteMessage": "INVITE_MESSAGE",
                "inviteUrl": "http://example.org/invite?id=7"})");
    EXPECT_TRUE(button.InputEnabled());
    EXPECT_THAT(ShareSheet::Instance().LastShared(), testing::StartsWith("Come and play"));
    EXPECT_THAT(ShareSheet::Instance().LastShared(), testing::EndsWith("in the game: http://example.org/invite?id=7"));
    // An ASSERT, because the check after the failed request compares with this count and would
    // mean little if it were wrong here.
    ASSERT_EQ(std::ranges::count_if(events, [](const std::string& e) { return e.starts_with("friend_request"); }), 1);

    // Without a link there is nothing to share, and the button waits for the screen to open again.
    invite.UI_InviteFriend();
    Answer(R"({"error": {"message": "down"}})");
    Step(2);
    TakeErrors();
    EXPECT_FALSE(button.InputEnabled());
    EXPECT_EQ(std::ranges::count_if(events, [](const std::string& e) { return e.starts_with("friend_request"); }), 1);
    MenuScreen& screen = *Ref(m_root->Find("FriendsScreen")->GetComponent<MenuScreen>());
    // The screen has to close fully before it is shown again, hence the steps after each call.
    screen.UI_Close();
    Step(30);
    screen.UI_Show();
    Step(30);
    EXPECT_TRUE(button.InputEnabled()) << "the screen gives its invite button back each time it opens";
}

TEST_F(FriendScreenTest, ChallengesReceivedGetRowsAndACountOnTheSocialScreensButtonOnceTheyChange) {
    // The setter sits on the button's own object, which the path "." refers to.
    GameObject& button = Spawn(R"(
inherits: UI/Button
SocialScreenNotificationSetter: {m_Button: .})");
    auto& basic = *Ref(button.GetComponent<BasicButton>());
    // Asks for the manager before the pushes, so that it is there to hear them.
    ChallengeManager::Instance();
    Step();
    for (const char* id : {"c1", "c2"})
        GameSparksMessageCentre::OnChallengeIssued(
            BackendMessage(Json{{"challenge",
                                 {{"challengeId", id},
                                  {"shortCode", "FriendMatch"},
                                  {"challenger", {{"id", std::string("from ") + id}, {"name", "Ann"}}},
                                  {"scriptData", {{"gameMode", "friendly"}}}}}}));
    // The count follows the pushes at once, whereas the rows are looked for after two more steps.
    EXPECT_EQ(basic.NotificationCount(), 2);
    Step(2);
    ASSERT_NE(List().GetChallengeItem("c2"), nullptr);
    EXPECT_EQ(List().GetChallengeItem("c2")->ChallengeId(), "c2");
    // An id without a row gives null and no error, so callers have to test the result.
    EXPECT_EQ(List().GetChallengeItem("nobody's"), nullptr);
    EXPECT_THAT(Rows(), testing::Contains("Challenges"));
}

TEST(FriendsOrder, OnlineComesBeforeBusyAndBusyBeforeOffline) {
    using enum FriendDetails::Status;
    // -1 puts the first status ahead, 1 puts it behind, and 0 leaves two equal ones to be ordered
    // by something else.
    const std::tuple<FriendDetails::Status, FriendDetails::Status, int> cases[] = {
        {Available, Busy, -1}, {Busy, Offline, -1}, {Offline, Available, 1}, {Busy, Busy, 0}};
    for (const auto& [a, b, order] : cases)
        EXPECT_EQ(FriendListController::SortStatus(a, b), order) << static_cast<int>(a) << " " << static_cast<int>(b);
}

TEST_F(FriendScreenTest, TheSocialBadgeCountsUnreadChatAndEveryChallengeReceived) {
    GameObject& icon = Spawn(R"(
NotificationIconSocial: {m_NotificationObject: ./Badge, m_NotificationText: ./Badge/Count}
/Badge:
  active: false
  /Count: {Label: {}})");
    Step();
    EXPECT_FALSE(icon.Find("Badge")->ActiveSelf());
    // The flag is set before the event is raised, so a listener that reads it on the event sees
    // the new value. Being a bool, it adds one to the badge however many messages are unread.
    User().UnreadGuildMessages = true;
    User().InvokeGuildMessageUnreadChanged();
    EXPECT_TRUE(icon.Find("Badge")->ActiveSelf());
    EXPECT_EQ(icon.Find("Badge/Count")->GetComponent<Label>()->Text(), "1");

    for (const char* id : {"c1", "c2"})
        GameSparksMessageCentre::OnChallengeIssued(
            BackendMessage(Json{{"challenge",
                                 {{"challengeId", id},
                                  {"shortCode", "FriendMatch"},
                                  {"challenger", {{"id", std::string("from ") + id}, {"name", "Ann"}}},
                                  {"scriptData", {{"gameMode", "friendly"}}}}}}));
    // One for the unread chat and two for the challenges.
    EXPECT_EQ(icon.Find("Badge/Count")->GetComponent<Label>()->Text(), "3");
}

} // namespace
} // namespace Stonefray
