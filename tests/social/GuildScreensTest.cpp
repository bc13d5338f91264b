/*
 * Drives the social screen and the guild popups through their widgets and UI_ methods while the
 * test plays the backend. The fixture applies the permission table and a guildless player, then
 * spawns the screens. A test applies player or guild records, opens a popup, lets it settle, reads
 * the waiting request in sent and replies with Succeed or Answer. What a popup offers depends on
 * three things together: the guild in the player's details, the role in the guild record and the
 * permission table.
 */
#include "backend/wrappers/Guild.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "social/boards/PlayerStatsPopup.h"
#include "social/guild/EditGuildPopup.h"
#include "social/guild/GuildBadge.h"
#include "social/guild/GuildBadgePopup.h"
#include "social/guild/GuildInfoPopup.h"
#include "social/guild/GuildSearch.h"
#include "social/guild/SocialScreen.h"
#include "support/ScriptedBackend.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"
#include "ui/widgets/BasicButton.h"

#include <gmock/gmock.h>

namespace Stonefray {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Leaders may change anyone below them and kick them; co-leaders only elders and members; elders only members; members
// nothing. Only leaders and co-leaders edit the guild.
constexpr std::string_view Permissions = R"({"guildPermissions": {
    "leader": {"kick": ["coleader", "elder", "member"], "assign_role": ["leader", "coleader", "elder", "member"],
               "edit_guild": true, "send_invite": true, "respond_to_invite": true},
    "coleader": {"kick": ["elder", "member"], "assign_role": ["elder", "member"], "edit_guild": true,
                 "send_invite": true, "respond_to_invite": true},
    "elder": {"kick": ["member"], "assign_role": [], "edit_guild": false, "send_invite": true,
              "respond_to_invite": true},
    "member": {"kick": [], "assign_role": [], "edit_guild": false, "send_invite": false,
               "respond_to_invite": false}}})";

/// A guild of three in which the local player "me" has the given role, against Bram and Cleo.
std::string GuildOfThree(std::string_view myRole, std::string_view bramRole = "elder", int invite = 2) {
    // The doubled braces are fmt's escape for a literal brace, so only the invite policy and the
    // two roles are filled in. By skill the order is Bram with 1500, Cleo with 1200 and the local
    // player with 900, and Cleo is a plain member in each record built here.
    return fmt::format(R"({{"guildData": {{"id": "g1", "meta": {{"name": "Stone Owls", "invite": {}, "max_players": 30,
        "desc": "We dig.", "score": 12345, "location": 3, "badge": {{"bg": 1, "em": 2, "bkCol": 3, "bgCol": 4, "emCol": 5}},
        "players": {{"me": {{"role": "{}", "name": "Me", "skill": 900}},
                     "bram": {{"role": "{}", "name": "Bram", "skill": 1500}},
                     "cleo": {{"role": "member", "name": "Cleo", "skill": 1200}}}}}}}}}})",
                       invite, myRole, bramRole);
}

// An empty id makes the player guildless. Tests apply this record again in mid-test to play
// joining a guild or being removed from one.
std::string Details(std::string_view guildId) {
    return fmt::format(R"({{"playerDetails": {{"player_id": "me", "display_name": "Me", "guild_id": "{}"}}}})",
                       guildId);
}

// The tests that reply with this expect an error popup on top, and close it before they look at
// the buttons beneath.
constexpr std::string_view Refusal = R"({"@class": ".LogEventResponse", "error": {"code": 8007, "message": "No"}})";

/// The social screen and the guild popups, over a backend that the test answers.
class GuildScreensTest : public ScriptedBackendTest {
protected:
    GuildScreensTest() {
        // The table and the player's details go in before the screens are spawned, so the screens
        // find both when they start.
        Apply(Permissions);
        Apply(Details(""));
        m_root = &Spawn(R"(
RegisterChildScreens:
/ErrorMessagePopup: {inherits: UI/ErrorMessagePopup}
/ConfirmPopup: {inherits: UI/ConfirmPopup}
/SocialScreen: {inherits: Frontend/SocialScreen}
/GuildInfoPopup: {inherits: Frontend/GuildInfoPopup}
/PlayerStatsPopup: {inherits: Frontend/PlayerStatsPopup}
/RequestGuildInvitePopup: {inherits: Frontend/RequestGuildInvitePopup}
/EditGuildPopup: {inherits: Frontend/EditGuildPopup}
/GuildBadgePopup: {inherits: Frontend/GuildBadgePopup}
/GuildLocationSelectPopup: {inherits: Frontend/GuildLocationSelectPopup}
/GuildNotEnoughCoinsPopup: {inherits: Frontend/NotEnoughCurrencyPopup})");
        Step();
    }

    // Paths are relative to the spawned root, so each begins with the name of a screen.
    GameObject& Part(std::string_view path) const { return *Ref(m_root->Find(path)); }
    template <class T>
    T& Get(std::string_view path) const {
        return *Ref(Part(path).GetComponent<T>());
    }
    MenuScreen& Screen(std::string_view path) const { return Get<MenuScreen>(path); }
    bool Shows(std::string_view path) const { return Part(path).IsActive(); }
    // Being visible and being interactable both count: a hidden button fails here even if it would
    // otherwise accept a click.
    bool Takes(std::string_view path) const {
        return Shows(path) && Ref(Part(path).GetComponent<Button>())->Interactable();
    }
    std::string Text(std::string_view path) const { return Get<Label>(path).Text(); }
    /// Lets popups finish opening or closing.
    void Settle() { Step(30); }

    void OpenSocialScreen() {
        Screen("SocialScreen").UI_Show();
        Settle();
    }
    Toggle& Tab(std::string_view name) const {
        return Get<Toggle>(fmt::format("SocialScreen/Body/Content/Tabs/{}", name));
    }

    /// The guild popup for g1, answered with the record.
    void ShowGuild(const std::string& record) {
        // Without this, a second call in the same test could be served from the record of the
        // first, and sent would be empty at the assertion below. Tests rely on it to show g1
        // several times with different roles or policies.
        BackendWrapper::Guild::ExpireCachedGuildData("g1");
        Get<GuildInfoPopup>("GuildInfoPopup").Show("g1");
        Step();
        // A failed ASSERT returns from this helper only; the calling test carries on after it.
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.at(0).request.Body()["GuildId"], "g1");
        Succeed(record);
        Settle();
    }
    /// The member rows, by name, in the order shown.
    std::vector<GuildMemberDetails*> Rows() const {
        // Rows come in the order of the hierarchy, which is what the ranking check reads. Inactive
        // ones are left out, so the count is of rows the player can see.
        std::vector<GuildMemberDetails*> rows;
        for (GuildMemberDetails* row :
             Part("GuildInfoPopup/Body/Members/List/Content").GetComponentsInChildren<GuildMemberDetails>())
            if (row->Owner().IsActive())
                rows.push_back(row);
        return rows;
    }
    // The row is looked up afresh at each call, and a member who is not listed throws instead of
    // giving a null row.
    GuildMemberDetails& Row(std::string_view playerId) const {
        for (GuildMemberDetails* row : Rows())
            if (row->PlayerId() == playerId)
                return *row;
        throw std::runtime_error("no row");
    }
    GameObject& RowPart(std::string_view playerId, std::string_view path) const {
        return *Ref(Row(playerId).Owner().Find(path));
    }

    GameObject* m_root = nullptr;
};

// Follows one player from guildless to member and back. The tab turns only when the guild changes,
// to the chat on joining and to the friends on leaving; closing and opening the screen in between
// must not move it.
TEST_F(GuildScreensTest, TheChatTabShowsOnlyToMembersAndJoiningOrLeavingSwitchesTab) {
    OpenSocialScreen();
    EXPECT_FALSE(Part("SocialScreen/Body/Content/Tabs/Chat").IsActive());
    EXPECT_TRUE(Tab("Guilds").IsOn()) << "a player without a guild lands where one is found or joined";
    EXPECT_TRUE(Shows("SocialScreen/Body/Content/Guilds"));
    EXPECT_FALSE(Shows("SocialScreen/Body/Content/Friends"));

    // Friends is chosen because it differs from Guilds, where the screen first landed. A screen
    // that merely went back to its starting tab would fail the check after reopening.
    Tab("Friends").SetIsOn(true);
    Screen("SocialScreen").UI_Close();
    Settle();
    OpenSocialScreen();
    EXPECT_TRUE(Tab("Friends").IsOn()) << "no guild change keeps the player's tab";
    EXPECT_TRUE(Shows("SocialScreen/Body/Content/Friends"));

    // The screen stays open here, so the tabs have to react to the record itself and not to being
    // shown again.
    Apply(Details("g1") + "");
    Step();
    EXPECT_TRUE(Part("SocialScreen/Body/Content/Tabs/Chat").IsActive());
    EXPECT_TRUE(Tab("Chat").IsOn()) << "joining turns to the chat";
    EXPECT_FALSE(Shows("SocialScreen/Body/Content/Guilds"));

    Apply(Details(""));
    Step();
    EXPECT_FALSE(Part("SocialScreen/Body/Content/Tabs/Chat").IsActive());
    EXPECT_TRUE(Tab("Friends").IsOn()) << "leaving turns to the friends";
}

// Before the player has searched, the list never blames filters: it shows the busy open guilds, else every guild,
// and says only that there is none at all when there is none. The player's own search that finds nothing says so.
TEST_F(GuildScreensTest, TheFirstLookListsGuildsAndBlamesTheFiltersOnlyAfterASearch) {
    EXPECT_TRUE(sent.empty()) << "nothing is asked while the screen is hidden";
    const std::string none = R"({"guilds": []})";
    const std::string moss = R"({"guilds": [{"id": "g2", "name": "Moss", "num_players": 5, "max_players": 30}]})";
    const std::string owls = R"({"guilds": [{"id": "g1", "name": "Owls", "num_players": 1, "max_players": 30}]})";
    struct Case {
        const char* name;
        std::vector<std::string> replies;
        std::vector<std::string> listed;
        bool saysNone;
    };
    const Case cases[] = {
        {"a busy open guild is recommended", {moss}, {"g2"}, false},
        {"a guild of one is still listed", {none, owls}, {"g1"}, false},
        {"no guild at all", {none, none}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a screen that has not searched yet, so a new one is spawned and
        // destroyed at the end of the round. The fixture's own screen stays hidden and adds no
        // requests.
        GameObject& screen = Spawn("{inherits: Frontend/SocialScreen}");
        Ref(screen.GetComponent<MenuScreen>())->UI_Show();
        Settle();
        // The number of replies is the number of searches expected. A reply with guilds ends the
        // look after one search, while an empty one leads to a second without the lower limit.
        // With {none, owls} the test sees MinMembers 2, then 0, and g1 is listed.
        for (std::size_t reply = 0; reply < c.replies.size(); ++reply) {
            ASSERT_EQ(sent.size(), 1);
            const Json asked = Succeed(c.replies[reply]);
            EXPECT_EQ(asked["MinMembers"], reply == 0 ? 2 : 0) << "the recommended search, then everyone's";
            Step();
        }
        EXPECT_TRUE(sent.empty());
        std::vector<std::string> listed;
        for (GuildListEntry* entry :
             Ref(screen.Find("Body/Content/Guilds/Results/List/Content"))->GetComponentsInChildren<GuildListEntry>())
            if (entry->Owner().IsActive())
                listed.push_back(entry->GuildId());
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(Ref(screen.Find("Body/Content/Guilds/Results/None"))->IsActive(), c.saysNone);
        EXPECT_FALSE(Ref(screen.Find("Body/Content/Guilds/Results/Empty"))->IsActive()) << "no filter to blame";

        // The same empty reply must now raise Empty and leave None hidden, because this time the
        // search was the player's own.
        Ref(screen.Find("Body/Content/Guilds"))->GetComponent<GuildSearch>()->UI_Search();
        Succeed(none);
        Step();
        EXPECT_TRUE(Ref(screen.Find("Body/Content/Guilds/Results/Empty"))->IsActive()) << "after the player's search";
        EXPECT_FALSE(Ref(screen.Find("Body/Content/Guilds/Results/None"))->IsActive());
        DestroyImmediate(&screen);
    }
}

TEST_F(GuildScreensTest, AMemberIsOfferedOnlyWhatThePermissionTableAllows) {
    struct Case {
        const char* myRole;
        const char* bramRole;
        bool manageBram, manageCleo;
        std::vector<const char*> bramButtons;
        bool edit, leave;
    };
    // Cleo is a member in each case, so manageCleo depends on the player's role alone, while
    // manageBram depends on both roles. An elder may kick only members, so an elder sees Manage
    // for Cleo but not for a fellow elder. A co-leader looking at an elder gets Elder and Member
    // from assign_role, and Kick from the kick list. Leave is offered to all roles but the leader.
    const Case cases[] = {
        {"leader", "elder", true, true, {"Leader", "CoLeader", "Elder", "Member", "Kick"}, true, false},
        {"leader", "coleader", true, true, {"Leader", "CoLeader", "Elder", "Member", "Kick"}, true, false},
        {"coleader", "elder", true, true, {"Elder", "Member", "Kick"}, true, true},
        {"coleader", "leader", false, true, {}, true, true},
        {"elder", "elder", false, true, {}, false, true},
        {"member", "elder", false, false, {}, false, true},
    };
    const char* allButtons[] = {"Leader", "CoLeader", "Elder", "Member", "Kick"};
    // Membership has to be set before the guild is shown: a player whose details name no guild
    // gets no permissions from the record.
    Apply(Details("g1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} looking at a {}", c.myRole, c.bramRole));
        ShowGuild(GuildOfThree(c.myRole, c.bramRole));
        // This is an ASSERT because the next line indexes the first row, which must exist.
        ASSERT_EQ(Rows().size(), 3);
        EXPECT_EQ(Rows()[0]->PlayerId(), "bram") << "ranked by skill";
        EXPECT_EQ(Text("GuildInfoPopup/Body/Stats/Members/Value"), "3/30");
        EXPECT_FALSE(RowPart("me", "Manage").ActiveSelf()) << "never the player's own row";
        EXPECT_EQ(RowPart("bram", "Manage").ActiveSelf(), c.manageBram);
        EXPECT_EQ(RowPart("cleo", "Manage").ActiveSelf(), c.manageCleo);
        // Bram's buttons are checked only when he can be managed, since otherwise the Manage
        // button that leads to them is hidden.
        if (c.manageBram)
            for (const char* button : allButtons)
                EXPECT_EQ(RowPart("bram", fmt::format("Panel/Buttons/{}", button)).ActiveSelf(),
                          std::ranges::count(c.bramButtons, std::string_view(button)) != 0)
                    << button;
        EXPECT_EQ(Shows("GuildInfoPopup/Body/Actions/Edit"), c.edit);
        EXPECT_EQ(Shows("GuildInfoPopup/Body/Actions/Leave"), c.leave);
        // The record's policy is 2, on request, yet someone already in the guild is offered
        // neither way in.
        EXPECT_FALSE(Shows("GuildInfoPopup/Body/Actions/Join"));
        EXPECT_FALSE(Shows("GuildInfoPopup/Body/Actions/RequestJoin"));
    }
}

TEST_F(GuildScreensTest, AMembersRowShowsTheirStatisticsWhoseGuildBlockLeadsBackToTheGuild) {
    Apply(Details("g1"));
    ShowGuild(GuildOfThree("member"));
    // Drops whatever showing the guild may have left, so that the count below is of the statistics
    // request alone.
    sent.clear();
    Row("bram").UI_ShowPlayerStatsPopup();
    Settle();
    EXPECT_TRUE(Screen("PlayerStatsPopup").IsShowing());
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].request.Body()["PlayerId"], "bram");
    EXPECT_FALSE(Shows("PlayerStatsPopup/Body/Guild/Open")) << "no guild button while the guild is not known";
    Succeed(R"({"playerStats": {"display_name": "Bram", "guild_id": "g1", "equips": {"title": 2201}}})");
    // The guild record comes from what the guild popup has just fetched.
    Settle();
    EXPECT_TRUE(Shows("PlayerStatsPopup/Body/Guild/Badge"));
    EXPECT_TRUE(Takes("PlayerStatsPopup/Body/Guild/Open"));
    EXPECT_EQ(Text("PlayerStatsPopup/Body/Guild/Name"), "Stone Owls");
    EXPECT_EQ(Text("PlayerStatsPopup/Body/Header/Title"), "Recruit") << "the title that Bram wears";

    // The guild popup is closed first, so that finding it open again proves that the guild block
    // in the statistics opened it.
    Screen("GuildInfoPopup").UI_Close();
    Settle();
    Get<ProfileGuildComponent>("PlayerStatsPopup/Body/Guild").UI_ShowGuild();
    Settle();
    EXPECT_TRUE(Screen("GuildInfoPopup").IsShowing());
    EXPECT_EQ(Get<GuildInfoPopup>("GuildInfoPopup").GuildId(), "g1");
}

// Three records arrive while the popup is open: one for another guild, one with a new rank in this
// guild, and one that takes the player out of it. The popup has to tell them apart by guild id and
// update without being shown again.
TEST_F(GuildScreensTest, ThePopupOfThePlayersOwnGuildClosesWhenTheyAreRemoved) {
    Apply(Details("g1"));
    ShowGuild(GuildOfThree("member"));
    // This record makes the player leader of g2. If the popup took it for its own, Edit would
    // appear and Leave would vanish, which is just what the two checks after it rule out.
    std::string other = GuildOfThree("leader");
    // Only the first "g1", the guild's own id, is replaced; the four characters are the id and its
    // two quotes.
    other.replace(other.find("\"g1\""), 4, "\"g2\"");
    Apply(other);
    Settle();
    EXPECT_TRUE(Shows("GuildInfoPopup/Body/Actions/Leave")) << "another guild's record changes nothing here";
    EXPECT_FALSE(Shows("GuildInfoPopup/Body/Actions/Edit"));
    // Co-leader is the rank that has both Edit and Leave, so Edit appearing shows that the new
    // role was read.
    Apply(GuildOfThree("coleader"));
    Settle();
    EXPECT_TRUE(Shows("GuildInfoPopup/Body/Actions/Edit")) << "a new rank's rights show at once";
    // Nothing calls UI_Close here: losing the guild has to close the popup by itself.
    Apply(Details(""));
    Settle();
    EXPECT_FALSE(Shows("GuildInfoPopup"));
}

// The record lists the local player as leader, but the player's details name no guild. Leave, Edit
// and Manage must therefore stay hidden, which shows that membership is taken from the details and
// not from the guild's list of players.
TEST_F(GuildScreensTest, AGuildlessPlayerSeesTheWayInThatTheGuildsPolicyGives) {
    struct Case {
        int invite;
        bool join, request;
    };
    // Policy 0 is open and gives Join, 1 is closed and gives nothing, and 2 gives a request to
    // join.
    for (const Case& c : {Case{0, true, false}, Case{1, false, false}, Case{2, false, true}}) {
        SCOPED_TRACE(c.invite);
        ShowGuild(GuildOfThree("leader", "elder", c.invite));
        EXPECT_EQ(Shows("GuildInfoPopup/Body/Actions/Join"), c.join);
        EXPECT_EQ(Shows("GuildInfoPopup/Body/Actions/RequestJoin"), c.request);
        EXPECT_FALSE(Shows("GuildInfoPopup/Body/Actions/Leave"));
        EXPECT_FALSE(Shows("GuildInfoPopup/Body/Actions/Edit"));
        for (GuildMemberDetails* row : Rows())
            EXPECT_FALSE(Ref(row->Owner().Find("Manage"))->ActiveSelf()) << "another guild: no permissions";
    }
}

TEST_F(GuildScreensTest, ARefusedRoleChangeKickOrJoinGivesTheButtonsBack) {
    Apply(Details("g1"));
    ShowGuild(GuildOfThree("leader"));
    auto& popup = Get<GuildInfoPopup>("GuildInfoPopup");
    // Call this with one request waiting. It checks that the popup is busy before the reply and
    // free after it, and closes the error popup in between. Answering also takes the request out
    // of sent, so the next action can again expect exactly one.
    auto refuse = [&] {
        EXPECT_TRUE(popup.Busy());
        Answer(Refusal);
        Settle();
        Screen("ErrorMessagePopup").UI_Close();
        Settle();
        EXPECT_FALSE(popup.Busy()) << "a refusal ends the wait";
        EXPECT_TRUE(Takes("GuildInfoPopup/Body/Actions/Edit"));
    };

    // Cleo is a member, so elder is a real change and goes out at once. Her present role or the
    // lead would take another path, which the next test follows.
    Row("cleo").UI_ShowManagement();
    RowPart("cleo", "Panel").GetComponent<GuildManagementComponent>()->UI_AssignRole("elder");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0).request.Body()["TargetRole"], "elder");
    refuse();

    // A kick is sent straight away, with no question to the player first.
    RowPart("cleo", "Panel").GetComponent<GuildManagementComponent>()->UI_KickPlayer();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0).request.Body()["PlayerId"], "cleo");
    refuse();
}

TEST_F(GuildScreensTest, GivingTheLeadAsksFirstAndTheCurrentRoleOnlyClosesThePanel) {
    Apply(Details("g1"));
    ShowGuild(GuildOfThree("leader"));
    Row("bram").UI_ShowManagement();
    auto& panel = *RowPart("bram", "Panel").GetComponent<GuildManagementComponent>();
    // Bram is already an elder, the default in GuildOfThree, so there is nothing to send and the
    // panel just closes.
    panel.UI_AssignRole("elder");
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(RowPart("bram", "Panel").ActiveSelf());

    // The panel closed itself above, so it is opened again from the row; the reference to its
    // component stays in use.
    Row("bram").UI_ShowManagement();
    panel.UI_AssignRole("leader");
    Settle();
    EXPECT_TRUE(sent.empty()) << "not before the player confirms";
    EXPECT_TRUE(Shows("ConfirmPopup"));
    // The request must leave within UI_Yes itself, as no step runs before the count is checked.
    Get<ConfirmPopup>("ConfirmPopup").UI_Yes();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0).request.Body()["TargetRole"], "leader");
}

TEST_F(GuildScreensTest, ARefusedJoinRequestLetsThePlayerSendAgain) {
    // The default policy of 2 makes this a guild that takes requests, and the player stays
    // guildless, so UI_RequestJoin applies.
    ShowGuild(GuildOfThree("leader"));
    Get<GuildInfoPopup>("GuildInfoPopup").UI_RequestJoin();
    Settle();
    ASSERT_TRUE(Shows("RequestGuildInvitePopup"));
    EXPECT_EQ(Get<InputField>("RequestGuildInvitePopup/Body/Message/Field").Text(), "Hello! May I join your guild?");
    EXPECT_TRUE(Takes("RequestGuildInvitePopup/Body/Send"));
    Get<RequestGuildInvitePopup>("RequestGuildInvitePopup").UI_Send();
    // Send is blocked as soon as the request is out, so that a second press cannot send it twice.
    // The refusal below has to undo exactly this.
    EXPECT_FALSE(Takes("RequestGuildInvitePopup/Body/Send"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0).request.Body()["MessageText"], "Hello! May I join your guild?");
    Answer(Refusal);
    Settle();
    Screen("ErrorMessagePopup").UI_Close();
    Settle();
    EXPECT_TRUE(Takes("RequestGuildInvitePopup/Body/Send"));

    // Send has just been seen to work, so only the new text can be what turns it off.
    Get<InputField>("RequestGuildInvitePopup/Body/Message/Field").SetText("<b>let me in</b>");
    EXPECT_FALSE(Takes("RequestGuildInvitePopup/Body/Send")) << "markup is refused";
}

// An empty id stands for the player's own guild. Without one, Show asks for nothing and the popup
// stays hidden; once the details say g1, the same call sends a request for g1.
TEST_F(GuildScreensTest, AnEmptyGuildIdShowsTheOwnGuildOrNothing) {
    Get<GuildInfoPopup>("GuildInfoPopup").Show("");
    Settle();
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(Shows("GuildInfoPopup"));

    Apply(Details("g1"));
    Get<GuildInfoPopup>("GuildInfoPopup").Show("");
    Step();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0).request.Body()["GuildId"], "g1") << "never the player's own id as a guild";
}

TEST_F(GuildScreensTest, AFailedSearchGivesTheSearchButtonBack) {
    OpenSocialScreen();
    Tab("Guilds").SetIsOn(true);
    Step();
    // This search started without a press of the button. Policy 0 means open guilds, and with 2 to
    // 30 members a guild of one is passed over. While the reply is awaited, the Search button
    // takes no click.
    ASSERT_EQ(sent.size(), 1) << "the recommended open guilds";
    EXPECT_EQ(sent.at(0).request.Body()["InvitePolicy"], 0);
    EXPECT_EQ(sent.at(0).request.Body()["MinMembers"], 2);
    EXPECT_EQ(sent.at(0).request.Body()["MaxMembers"], 30);
    EXPECT_FALSE(Takes("SocialScreen/Body/Content/Guilds/Filters/Name/Search"));
    Answer(Refusal);
    Settle();
    Screen("ErrorMessagePopup").UI_Close();
    Settle();
    EXPECT_TRUE(Takes("SocialScreen/Body/Content/Guilds/Filters/Name/Search"));

    // The player's own search follows the refused one and must work as usual, with both guilds
    // listed and the button free again.
    Get<GuildSearch>("SocialScreen/Body/Content/Guilds").UI_Search();
    Succeed(R"({"guilds": [{"id": "g1", "name": "Stone Owls", "num_players": 3, "max_players": 30, "score": 4321},
                           {"id": "g2", "name": "Moss", "num_players": 1, "max_players": 30, "score": 10}]})");
    Step();
    const auto entries =
        Part("SocialScreen/Body/Content/Guilds/Results/List/Content").GetComponentsInChildren<GuildListEntry>();
    std::vector<std::string> shown;
    for (GuildListEntry* entry : entries)
        if (entry->Owner().IsActive())
            shown.push_back(entry->GuildId());
    EXPECT_THAT(shown, ElementsAre("g1", "g2")) << "in the server's order";
    EXPECT_TRUE(Takes("SocialScreen/Body/Content/Guilds/Filters/Name/Search"));

    // Leaves the tab and comes back to show that the recommended search is not started again, even
    // though its only reply was a refusal.
    Tab("Friends").SetIsOn(true);
    Tab("Guilds").SetIsOn(true);
    Step();
    EXPECT_TRUE(sent.empty()) << "the recommended search runs once";
}

TEST_F(GuildScreensTest, TheSearchFiltersStayInTheirRange) {
    OpenSocialScreen();
    Tab("Guilds").SetIsOn(true);
    Step();
    Succeed(R"({"guilds": []})");
    auto& search = Get<GuildSearch>("SocialScreen/Body/Content/Guilds");
    struct Case {
        int stepsUp;
        bool thenUp;
        int minScore;
    };
    // A step is worth 500 points. Starting from 0, 99 steps and one more reach 50,000, the top,
    // and 101 steps stay there. One step down from 500 or from 0 gives 0. The last case takes 2 +
    // 1 steps and leaves 1,500, which the label check after the loop relies on, so it has to stay
    // last.
    for (const Case& c :
         {Case{99, true, 50000}, Case{100, true, 50000}, Case{1, false, 0}, Case{0, false, 0}, Case{2, true, 1500}}) {
        // The cases share one search object, so the score is wound back to 0 before each. The loop
        // ends only because stepping down does reach 0.
        while (search.SearchParams().min_score > 0)
            search.UI_PrevMinScore();
        for (int step = 0; step < c.stepsUp; ++step)
            search.UI_NextMinScore();
        c.thenUp ? search.UI_NextMinScore() : search.UI_PrevMinScore();
        EXPECT_EQ(search.SearchParams().min_score, c.minScore) << c.stepsUp;
    }
    EXPECT_EQ(Text("SocialScreen/Body/Content/Guilds/Filters/Options/Score/Amount"), "1,500");

    search.UI_SelectLocation();
    Settle();
    ASSERT_TRUE(Shows("GuildLocationSelectPopup"));
    const auto rows = Part("GuildLocationSelectPopup").GetComponentsInChildren<LocationSelectListEntry>();
    // Row 0 is anywhere, with the value -1, so a row's location is its position less one: row 4
    // gives 3.
    rows.at(4)->UI_OnClick();
    EXPECT_EQ(search.SearchParams().location, 3) << "the first row is anywhere";
    Settle();
    // The location is 3 from the choice above. Opening the list again and closing it must reset
    // that to -1, not keep it.
    search.UI_SelectLocation();
    Settle();
    Screen("GuildLocationSelectPopup").UI_Close();
    Settle();
    EXPECT_EQ(search.SearchParams().location, -1) << "closed without a choice is anywhere";
    EXPECT_EQ(Text("SocialScreen/Body/Content/Guilds/Filters/Options/Location/Label"), "Anywhere");
}

TEST_F(GuildScreensTest, FoundingChecksTheNameAndTheCoinsBeforeSending) {
    auto& editor = Get<EditGuildPopup>("EditGuildPopup");
    // Here an empty id opens the editor for a new guild, unlike in GuildInfoPopup, where it stands
    // for the player's own. Create is shown in place of Save, and the policy starts at 2, on
    // request.
    editor.Show("");
    Settle();
    EXPECT_TRUE(editor.CreateMode());
    EXPECT_EQ(editor.Working().invite, 2);
    EXPECT_EQ(editor.Working().location, 0);
    EXPECT_TRUE(Shows("EditGuildPopup/Body/Create"));
    EXPECT_FALSE(Shows("EditGuildPopup/Body/Save"));
    EXPECT_EQ(Text("EditGuildPopup/Body/Price"), "Founding costs <sprite name=Coin> 2,500");

    auto& name = Get<InputField>("EditGuildPopup/Body/Name/Field");
    struct Case {
        const char* name;
        bool valid;
    };
    // Markup, a name of two letters, a leading space and a double space are refused, while
    // accents, digits and single spaces pass. Valid, the Create button and the error must agree
    // for each name.
    for (const Case& c : {Case{"Stone Owls", true}, Case{"<b>Owls</b>", false}, Case{"Ow", false}, Case{" Owls", false},
                          Case{"Two  spaces", false}, Case{"Éclair 9", true}}) {
        name.SetText(c.name);
        EXPECT_EQ(editor.Valid(), c.valid) << c.name;
        EXPECT_EQ(Takes("EditGuildPopup/Body/Create"), c.valid) << c.name;
        EXPECT_EQ(Shows("EditGuildPopup/Body/Name/Error"), !c.valid) << c.name;
    }

    // The 28 characters are cut to 20 by the field as the text is set, so a longer name never
    // reaches the check.
    name.SetText("An Extremely Long Guild Name");
    EXPECT_EQ(name.Text(), "An Extremely Long Gu") << "the field holds no more than a name may have";
    // Puts back a name already seen to be valid, so that only the coins can stop the founding
    // below.
    name.SetText("Éclair 9");

    // One coin short of the price of 2,500. The second try has exactly the price and goes through,
    // so the limit includes it.
    Apply(R"({"bankUpdate": {"coins": 2499}})");
    editor.UI_Create();
    Settle();
    EXPECT_TRUE(sent.empty()) << "too few coins sends nothing";
    EXPECT_TRUE(Shows("GuildNotEnoughCoinsPopup"));
    Screen("GuildNotEnoughCoinsPopup").UI_Close();
    Settle();

    Apply(R"({"bankUpdate": {"coins": 2500}})");
    editor.UI_Create();
    ASSERT_EQ(sent.size(), 1);
    const Json body = sent.at(0).request.Body();
    EXPECT_EQ(body["GuildName"], "Éclair 9");
    EXPECT_EQ(body["InvitePolicy"], 2);
    EXPECT_TRUE(body["Badge"].is_object());
    // The editor closes on this reply, without a call to UI_Close.
    Succeed(R"({"guildId": "g9"})");
    Settle();
    EXPECT_FALSE(Shows("EditGuildPopup"));
}

TEST_F(GuildScreensTest, EditingKeepsTheNameAndNeverSendsIt) {
    Apply(Details("g1"));
    // Unlike ShowGuild, this does not expire the cached record, so the editor has to find g1
    // without a request.
    Apply(GuildOfThree("leader"));
    auto& editor = Get<EditGuildPopup>("EditGuildPopup");
    editor.Show("g1");
    Settle();
    EXPECT_TRUE(sent.empty()) << "a record under five seconds old";
    EXPECT_FALSE(editor.CreateMode());
    EXPECT_FALSE(Get<InputField>("EditGuildPopup/Body/Name/Field").Interactable());
    EXPECT_EQ(Get<InputField>("EditGuildPopup/Body/Name/Field").Text(), "Stone Owls");
    EXPECT_TRUE(Shows("EditGuildPopup/Body/Save"));
    EXPECT_FALSE(Shows("EditGuildPopup/Body/Price"));

    // The policies wrap round: from 2, three steps back go to 1, 0 and 2 again.
    editor.UI_PrevInvitePolicy();
    editor.UI_PrevInvitePolicy();
    editor.UI_PrevInvitePolicy();
    EXPECT_EQ(editor.Working().invite, 2) << "back from open is on request";
    // The policy is back where it began, so nothing differs from the record, yet Save still sends.
    // The description that goes out is the one from the record.
    editor.UI_Save();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FALSE(sent.at(0).request.Body().contains("GuildName"));
    EXPECT_EQ(sent.at(0).request.Body()["Description"], "We dig.");
}

TEST_F(GuildScreensTest, TheBadgeEditorHandsBackOnlyASavedBadge) {
    auto& editor = Get<EditGuildPopup>("EditGuildPopup");
    editor.Show("");
    Settle();
    // This is a copy, so later changes to the editor's badge cannot alter what it is compared
    // with.
    const GuildData::Metadata::Badge before = editor.Working().badge;
    editor.UI_EditBadge();
    Settle();
    auto& badges = Get<GuildBadgePopup>("GuildBadgePopup");
    // Randomising touches only the popup's working badge. Closing without UI_Save drops it, and
    // the editor keeps the badge it had.
    badges.UI_Randomise();
    badges.UI_Randomise();
    Screen("GuildBadgePopup").UI_Close();
    Settle();
    EXPECT_EQ(editor.Working().badge, before);

    editor.UI_EditBadge();
    Settle();
    // The selector opened last decides which colour a swatch sets. Backing is opened first and
    // emblem second, so the click below must change emCol and leave bkCol alone.
    badges.UI_ShowBackingColourSelector();
    badges.UI_ShowEmblemColourSelector();
    const GuildData::Metadata::Badge shown = badges.WorkingBadge();
    const auto colours = Part("GuildBadgePopup/Body/Colours").GetComponentsInChildren<BadgeColourButton>();
    // Takes the next of 12 colours, with 11 going round to 0, so the click is a change whatever
    // the badge holds.
    const int other = (shown.emCol + 1) % 12;
    // The swatch is found by its colour index, not by its place. If none matched, emCol would keep
    // its old value and the next check would fail.
    for (BadgeColourButton* button : colours)
        if (button->Owner().IsActive() && button->ColourIndex() == other)
            button->UI_OnClicked();
    EXPECT_EQ(badges.WorkingBadge().emCol, other);
    EXPECT_EQ(badges.WorkingBadge().bkCol, shown.bkCol) << "only the colour being chosen changes";
    // The editor must hold the new badge as soon as UI_Save returns, with no step in between.
    badges.UI_Save();
    EXPECT_EQ(editor.Working().badge.emCol, other);
}

TEST_F(GuildScreensTest, ABadgeFromAnotherConfigurationDrawsWhiteAndEmpty) {
    GameObject& badge = Spawn("inherits: Frontend/GuildBadge");
    auto& view = *Ref(badge.GetComponent<GuildBadgeComponent>());
    // The size is one past the last valid index, so as bkCol it names a colour that does not
    // exist. The emblem's -1 is out of range too, while the background is valid and must still be
    // drawn.
    const int colours = static_cast<int>(GuildBadgeConfig::Instance()->Colours.size());
    view.Init({.bg = 0, .em = -1, .bkCol = colours, .bgCol = 1, .emCol = 2});
    EXPECT_EQ(Ref(badge.Find("Backing")->GetComponent<Image>())->Colour(), Color::White());
    EXPECT_FALSE(Ref(badge.Find("Emblem")->GetComponent<Image>())->Enabled()) << "no picture, no white square";
    EXPECT_TRUE(Ref(badge.Find("Background")->GetComponent<Image>())->Enabled());
    // The same view now gets a valid emblem, so the image that was switched off has to be switched
    // on again.
    view.Init({.bg = 0, .em = 3, .bkCol = 0, .bgCol = 1, .emCol = 2});
    EXPECT_TRUE(Ref(badge.Find("Emblem")->GetComponent<Image>())->Enabled());
}

} // namespace
} // namespace Stonefray
