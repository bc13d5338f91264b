/*
 * Feeds quest slots, bank updates and error replies to the quest widgets and checks what the
 * player sees and which requests go out. The main fixture pins server time to a fixed moment and
 * spawns one slot, the quest chest, the popups and the reward sequencer under a single root. Slots
 * are sent as the server would send them, and after a step the tests read labels, buttons and bars
 * by path. Rewards count as pending until they are played, so displayed balances lag behind the
 * real ones. A second, smaller fixture checks how quest texts fill their placeholders.
 */
#include "frontend/quests/Quests.h"

#include "data/GlobalConfig.h"
#include "data/ServerClock.h"
#include "data/cards/CardDetails.h"
#include "data/constants/Items.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/Translation.h"
#include "frontend/chests/ChestOpening.h"
#include "frontend/rewards/RewardSequencer.h"
#include "support/ScriptedBackend.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"
#include "ui/widgets/ProgressBars.h"

#include <fmt/format.h>

#include <cmath>

namespace Stonefray {
namespace {

/// A quest slot and the quest chest, with the popups that they open.
class QuestsTest : public ScriptedBackendTest {
protected:
    QuestsTest() {
        // The offset is the gap between the fixed Now and the machine's clock, so server time
        // begins at Now and start times can be written relative to it.
        ServerClock::SetOffsetSeconds(Now - DateTime::UtcNow().ToUnixSeconds());
        // The local user is shared, and a reward left pending by another test would lower the
        // displayed balances.
        User().ClearPendingReward();
        m_root = &Spawn(R"(
RegisterChildScreens:
/ErrorMessagePopup: {inherits: UI/ErrorMessagePopup}
/ConfirmPopup: {inherits: UI/ConfirmPopup}
/ChestRewardPopup: {inherits: Frontend/ChestRewardPopup}
/Slot: {inherits: Frontend/QuestSlot}
/Chest:
  QuestChestComponent: {ProgressBar: Bar, ProgressBarText: Bar/Label, DescriptionRoot: Hint, ClaimButton: Open}
  /Bar: {inherits: UI/Bar}
  /Hint: {}
  /Open: {}
/Sequencer: {PlayerRewardSequencer: {}})");
        Step();
    }

    /// One slot as the server sends it; `rewards` is left out when empty.
    static void SendSlot(int curr, int goal, std::int64_t start, bool locked = false, std::string_view rewards = "") {
        // The member brings its own leading comma, so leaving it out still gives valid JSON.
        const std::string rewardsMember = rewards.empty() ? "" : fmt::format(R"(, "rewards": {})", rewards);
        // Doubled braces are literal ones to fmt, and a bool prints as true or false, which JSON
        // accepts. A nextSkipTime of Now means that skipping is not resting.
        Apply(fmt::format(R"({{"quests": {{"nextSkipTime": {}, "slots": [{{"id": 4, "curr": {}, "goal": {}, "lock": {},
                              "start": {}{}}}]}}}})",
                          Now, curr, goal, locked, start, rewardsMember));
    }
    GameObject& Part(std::string_view path) const { return *Ref(m_root->Find(path)); }
    std::string Text(std::string_view path) const { return Ref(Part(path).GetComponent<Label>())->Text(); }
    bool Interactable(std::string_view path) const { return Ref(Part(path).GetComponent<Button>())->Interactable(); }
    QuestComponent& Slot() const { return *Ref(Part("Slot").GetComponent<QuestComponent>()); }
    QuestChestComponent& Chest() const { return *Ref(Part("Chest").GetComponent<QuestChestComponent>()); }
    float Fill() const { return Ref(Part("Slot/Active/Progress").GetComponent<ProgressBarFill>())->CurrentFill(); }
    // Inactive objects are searched as well, because a waiting slot hides the parent of its icons.
    // Each icon's own flag decides, and icons about to be destroyed by a refill are left out.
    int RewardIcons() const {
        int shown = 0;
        for (const QuestRewardComponent* icon :
             Part("Slot/Active/Rewards").GetComponentsInChildren<QuestRewardComponent>(Search::IncludeInactive))
            shown += icon->Owner().ActiveSelf() && !icon->Owner().IsDoomed();
        return shown;
    }
    // Waits for the popup's animation to end before it presses close.
    void CloseErrorPopup() {
        MenuScreen& popup =
            *Ref(ScreenRegistry::Instance()->GetScreen<ErrorMessagePopupController>()->GetComponent<MenuScreen>());
        ASSERT_TRUE(StepUntil([&] { return !popup.IsAnimating(); }));
        popup.UI_Close();
    }
    // Asks for both an active popup and the exact text, since the label may still hold an earlier
    // message. Gives false when the steps run out.
    bool ErrorShows(std::string_view text) {
        auto* popup = ScreenRegistry::Instance()->GetScreen<ErrorMessagePopupController>();
        return StepUntil([&] {
            const Label* message = popup->Owner().Find("Body/Note/Message")->GetComponent<Label>();
            return popup->Owner().IsActive() && message->Text() == text;
        });
    }

    static constexpr std::int64_t Now = 1'800'000'000;
    GameObject* m_root = nullptr;
};

TEST_F(QuestsTest, ASlotShowsWhetherItsQuestRunsAndCanBeClaimed) {
    struct Case {
        const char* name;
        int curr, goal;
        std::int64_t start;
        bool locked;
        const char* rewards;
        bool running, claimable, skippable;
        const char* timeText;
        float fill;
        int icons;
    };
    // Running needs a start before the current second, so a start equal to Now still waits.
    // Claiming needs a running, unlocked quest with its goal reached: 5 of 5 but locked shows a
    // full bar and can only be skipped. The time label reads "Now" once no wait is left, even
    // while it is hidden.
    const Case cases[] = {
        {"finished", 5, 5, Now - 10, false, R"({"coins": 50, "quest_points": 10})", true, true, false, "Now", 1, 2},
        {"half way", 2, 4, Now - 10, false, R"({"coins": 50})", true, false, true, "Now", 0.5f, 1},
        {"next in 90 s", 0, 4, Now + 90, false, R"({"coins": 50})", false, false, true, "1m 30s", 0, 1},
        {"starts this second", 0, 4, Now, false, R"({"coins": 50})", false, false, true, "Now", 0, 1},
        {"locked", 5, 5, Now - 10, true, R"({"coins": 50})", true, false, true, "Now", 1, 1},
        {"a goal of nothing", 0, 0, Now - 10, false, R"({"coins": 50})", true, true, false, "Now", 1, 1},
        {"no rewards", 1, 3, Now - 10, false, "", true, false, true, "Now", 1 / 3.0f, 0},
    };
    for (const Case& c : cases) {
        SendSlot(c.curr, c.goal, c.start, c.locked, c.rewards);
        Step();
        EXPECT_EQ(Part("Slot/Active").IsActive(), c.running) << c.name;
        EXPECT_EQ(Part("Slot/Waiting").IsActive(), !c.running) << c.name;
        EXPECT_EQ(Part("Slot/Active/Claim").ActiveSelf(), c.claimable) << c.name;
        EXPECT_EQ(Interactable("Slot/Active/Skip"), c.skippable) << c.name;
        EXPECT_EQ(Text("Slot/Waiting/Time"), c.timeText) << c.name;
        // A goal of 0 must give a full bar, not the NaN of 0 / 0.
        EXPECT_TRUE(std::isfinite(Fill())) << c.name;
        EXPECT_NEAR(Fill(), c.fill, 1e-4) << c.name;
        EXPECT_EQ(RewardIcons(), c.icons) << c.name;
    }
}

TEST_F(QuestsTest, AClaimPaysThroughTheRewardSequenceAndARefusalGivesTheButtonBack) {
    SendSlot(5, 5, Now - 10, false, R"({"coins": 50, "gems": 0, "quest_points": 10})");
    Step();
    Slot().UI_ClaimPrize();
    // The button goes off with the request, so a second tap cannot claim the same quest again.
    EXPECT_FALSE(Interactable("Slot/Active/Claim"));
    // The request carries the slot's place in the list, 0, and not its id, which is 4.
    EXPECT_EQ(sent.at(0).request.Body()["QuestSlot"], 0);

    Answer(R"({"@class": ".LogEventResponse", "error": {"code": 8007, "message": "Not yet"}})");
    ASSERT_TRUE(ErrorShows("Not yet"));
    EXPECT_FALSE(Interactable("Slot/Active/Claim")) << "until the player has read why";
    CloseErrorPopup();
    Step();
    EXPECT_TRUE(Interactable("Slot/Active/Claim"));

    // Drops the events of the refused claim, so the counts below belong to the one that succeeds.
    events.clear();
    Slot().UI_ClaimPrize();
    Succeed(R"({"bankUpdate": {"coins": 50, "gems": 0, "quest_points": 10}})");
    EXPECT_TRUE(Interactable("Slot/Active/Claim"));
    // One event each for the coins and the quest points. The reward of 0 gems earns none.
    EXPECT_EQ(std::ranges::count_if(events,
                                    [](const std::string& e) {
                                        return e.starts_with("earn ") && e.find("quest_id") != std::string::npos;
                                    }),
              2);
    EXPECT_EQ(std::ranges::count_if(events, [](const std::string& e) { return e.starts_with("quest_complete "); }), 1);
    EXPECT_EQ(User().PendingReward()->GetCurrencyCount(Constants::QuestPointsId), 10)
        << "held back until the icons land";
}

TEST_F(QuestsTest, ASkipAsksFirstAndWhileResting) {
    SendSlot(1, 5, Now - 10);
    // The next skip is allowed only 600 seconds from now, so the tap is answered with a message
    // and no request.
    Apply(fmt::format(R"({{"quests": {{"nextSkipTime": {}, "slots": [{{"id": 4, "goal": 5, "lock": false}}]}}}})",
                      Now + 600));
    Slot().UI_SkipQuest();
    ASSERT_TRUE(ErrorShows("You have skipped a quest not long ago. Try again later."));
    EXPECT_TRUE(sent.empty());
    CloseErrorPopup();

    // Sends nextSkipTime as Now again, which ends the rest.
    SendSlot(1, 5, Now - 10);
    Slot().UI_SkipQuest();
    EXPECT_TRUE(sent.empty()) << "not before the player says yes";
    ScreenRegistry::Instance()->GetScreen<ConfirmPopup>()->UI_Yes();
    // The request may go out some steps after the answer, so the test waits for it.
    ASSERT_TRUE(StepUntil([&] { return !sent.empty(); }));
    EXPECT_EQ(sent[0].request.Body()["Slot"], 0);
}

TEST_F(QuestsTest, TheChestFillsToAHundredAndOpeningItKeepsCoinsOnTheirWay) {
    // Points over a hundred are capped in the text, 99 is the last count that keeps the chest
    // shut, and going down from 130 shows that an open chest closes again.
    const std::tuple<int, const char*, bool> cases[] = {
        {130, "100/100", true}, {99, "99/100", false}, {0, "0/100", false}};
    for (const auto& [points, shown, ready] : cases) {
        Apply(fmt::format(R"({{"bankUpdate": {{"quest_points": {}}}}})", points));
        // As when the points of a claim land.
        User().InvokeBankDisplayChanged();
        EXPECT_EQ(Text("Chest/Bar/Label"), shown) << points;
        EXPECT_EQ(Part("Chest/Open").ActiveSelf(), ready) << points;
        EXPECT_EQ(Part("Chest/Hint").ActiveSelf(), !ready) << points;
    }

    // A refusal takes the waiting chest away once the player has read the server's message.
    Apply(R"({"bankUpdate": {"coins": 500, "quest_points": 100}})");
    GameObject& popup = ScreenRegistry::Instance()->GetScreen<ChestRewardPopup>()->Owner();
    Chest().UI_ClaimReward();
    // The popup opens with the claim, before the server has answered.
    EXPECT_TRUE(popup.IsActive());
    Answer(R"({"@class": ".LogEventResponse", "error": {"code": 8007, "message": "Spent already"}})");
    ASSERT_TRUE(ErrorShows("Spent already"));
    CloseErrorPopup();
    ASSERT_TRUE(StepUntil([&] { return !popup.IsActive(); }));
    // Leaves the next claim's request as the only one to answer.
    sent.clear();

    User().AddPendingReward({.m_Currencies = {{"coins", 30}}});
    Chest().UI_ClaimReward();
    EXPECT_TRUE(popup.IsActive());
    Succeed(R"({"bankUpdate": {"coins": 620, "quest_points": 0}, "chestReward": {"chest_id": 4005}})");
    // The new total is 620, of which 620 - 500 = 120 came from the chest. With the match's 30
    // still pending, 620 - 30 - 120 = 470 is shown.
    EXPECT_EQ(User().CoinBalanceDisplay(), 470) << "the match's 30 and the chest's 120 are still held back";
    // Spent points are not held back: the display drops to 0 with the reply.
    EXPECT_EQ(User().QuestPointsBalanceDisplay(), 0);
}

// Needs the shipped tables for card names but no backend, so it builds on the plain engine
// fixture.
class QuestTextsTest : public EngineTest {
protected:
    QuestTextsTest() { GlobalConfig::WithShippedTables(); }
};

TEST_F(QuestTextsTest, PlaceholdersTakeTheQuestsReferenceAndGoal) {
    const auto card = [](int id) { return GetTranslation(CardDetails::GetDisplayNameTerm(id)); };
    // An id that is not a number adds no name, while the plus after the name before it stays, as
    // "1001,x" shows. A card type without a name leaves its placeholder as written, and a
    // placeholder that occurs twice is filled twice.
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"Win with {ref_card_title}", "1001,x,1002", "Win with " + card(1001) + "+" + card(1002)},
        {"{ref_card_title}!", "1001,x", card(1001) + "+!"},
        {"Place {ref_card_type}", "0", "Place " + GetTranslation("LABEL_CARD_TYPE_TROOP")},
        {"Place {ref_card_type}", "4", "Place {ref_card_type}"},
        {"Open {ref_rarity}", "1", "Open " + GetTranslation("LABEL_RARITY_1")},
        {"{ref} and {ref}, {goal} times", "abc", "abc and abc, 10 times"},
    };
    for (const auto& [text, reference, expected] : cases) {
        const QuestSlot quest{.m_QuestId = 7, .m_ReferenceValue = reference, .m_GoalCount = 10};
        EXPECT_EQ(QuestUtils::FormatQuestString(quest, text), expected) << text << " / " << reference;
    }
}

} // namespace
} // namespace Stonefray
