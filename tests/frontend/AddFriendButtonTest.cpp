#include "frontend/results/AddFriendButton.h"

#include "battle/sim/Player.h"
#include "devtools/HeadlessMatch.h"
#include "social/friends/FriendsList.h"
#include "support/ScriptedBackend.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"
#include "ui/widgets/BasicButton.h"

#include <gmock/gmock.h>

namespace Stonefray {
namespace {

using testing::ElementsAre;

/// The results' add-friend button after a match against a person, over a backend that the test answers.
class AddFriendButtonTest : public ScriptedBackendTest {
protected:
    AddFriendButtonTest() {
        m_Match.emplace(TheEngine(), MatchSetup{});
        Spawn("RegisterChildScreens:\n/ErrorMessagePopup: {inherits: UI/ErrorMessagePopup}");
        Step();
        sent.clear();
    }

    /// The button as the results show it, once they have come up.
    BasicButton& ShowButton() {
        GameObject& root = Spawn(R"(
AddFriendButton: {AddFriendButtonRoot: ., Button: ./Button}
/Button:
  inherits: UI/IconButton
  with: {icon: Icons/Plus, colour: Confirm, shape: Round, size: [56, 56], click: AddFriendButton.UI_SendFriendRequest}
)");
        Step();
        return *root.Find("Button")->GetComponent<BasicButton>();
    }

    static const std::string& OpponentId() { return Player::GetRemotePlayer()->PlayerId(); }

    std::optional<HeadlessMatch> m_Match;
};

// A request sent in an earlier run is known only to the server: the button waits for its word, as the profile's does,
// and stays off for an opponent already asked or befriended. The question never shows an error.
TEST_F(AddFriendButtonTest, WaitsForTheServersWordOnAnEarlierRequest) {
    for (const auto& [reply, enabled] : FriendRequestStatusReplies) {
        SCOPED_TRACE(reply);
        BasicButton& button = ShowButton();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.front().request.Body()["eventKey"], "GetFriendRequestStatus");
        EXPECT_EQ(sent.front().request.Body()["friendId"], OpponentId());
        EXPECT_FALSE(button.InputEnabled()) << "before the answer";
        Answer(reply);
        Step();
        EXPECT_EQ(button.InputEnabled(), enabled);
    }
    EXPECT_FALSE(ScreenRegistry::Instance()->GetScreen<ErrorMessagePopupController>()->Owner().IsActive());
    EXPECT_THAT(TakeErrors(), ElementsAre("Not now.")) << "logged";

    // An opponent who left before the answer cannot be asked from here, whatever the server says.
    BasicButton& afterLeaving = ShowButton();
    IRelayLink::OnPeerConnectionStateChanged(Player::GetRemotePlayer()->PeerId(),
                                             IRelayLink::PeerConnectionState::Disconnected);
    Succeed(R"({"friendStatusResult": 0})");
    Step();
    EXPECT_FALSE(afterLeaving.InputEnabled());

    // One who is on the list, as a friend or as one who has asked, is known without asking.
    FriendsList::Instance().Friends.Set(OpponentId(), {.m_PlayerId = OpponentId()});
    const BasicButton& listed = ShowButton();
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(listed.InputEnabled());
}

} // namespace
} // namespace Stonefray
