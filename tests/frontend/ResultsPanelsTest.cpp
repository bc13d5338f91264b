/*
 * Checks the panels shown after a match: the experience table, the highlights, the rewards, the
 * animated experience bar and the block figures for a level gained. The panels are spawned from
 * short layouts and filled either by a game-complete response, which they listen for, or by a
 * direct Populate call. The bar sequence gets its own fixture, which sets the profile to the total
 * after the match and raises by hand the animation events that move the sequence on. The last
 * fixture measures a highlight row on a real layout.
 */
#include "frontend/results/ResultsPanels.h"

#include "backend/wrappers/Game.h"
#include "battle/sim/GameCompleteResponse.h"
#include "data/GlobalConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace Stonefray {
namespace {

class ResultsPanelsTest : public EngineTest {
protected:
    static std::string Text(GameObject& root, std::string_view path) {
        return root.Find(path)->GetComponent<Label>()->Text();
    }
    // Asks whether the object is active together with its parents, so a hidden parent counts as
    // not shown.
    static bool Shown(GameObject& root, std::string_view path) { return root.Find(path)->IsActive(); }

    // The initialiser loads the shipped tables before each test body runs; the panels' texts and
    // levels depend on them.
    GlobalConfig& config = GlobalConfig::WithShippedTables();
};

TEST_F(ResultsPanelsTest, TheExperienceTableFillsItsRowsAndTotalsEveryReason) {
    GameObject& table = Spawn(R"(
ResultsXPTable:
  Items: [{Desc: D0, Value: V0}, {Desc: D1, Value: V1}, {Desc: D2, Value: V2}]
  TotalText: Total
/D0: {Label: {}}
/V0: {Label: {}}
/D1: {Label: {}}
/V1: {Label: {}}
/D2: {Label: {}}
/V2: {Label: {}}
/Total: {Label: {}}
)");
    GameCompleteResponse response;
    response.PlayerXPRewards.Set("match", 10);
    response.PlayerXPRewards.Set("victory", 20);
    // The table is not touched directly here: it hears of the response by itself and fills its
    // rows.
    BackendWrapper::Game::OnGameCompleteResponse(response);
    EXPECT_EQ(Text(table, "D0"), "Battle");
    EXPECT_EQ(Text(table, "V1"), "+20 XP");
    // Two reasons for three rows: the spare row hides both its description and its value.
    EXPECT_FALSE(Shown(table, "D2"));
    EXPECT_FALSE(Shown(table, "V2"));
    EXPECT_EQ(Text(table, "Total"), "+30 XP");

    // More reasons than rows: the rows show the first, the total counts them all.
    response.PlayerXPRewards.Set("hearts", 3);
    // The fourth reason has no row left, yet 10 + 20 + 3 + 4 = 37 goes into the total.
    response.PlayerXPRewards.Set("lines", 4);
    table.GetComponent<ResultsXPTable>()->Populate(&response);
    // The third row was hidden by the first response, so filling it must also show it again.
    EXPECT_TRUE(Shown(table, "D2"));
    EXPECT_EQ(Text(table, "D2"), "Hearts broken");
    EXPECT_EQ(Text(table, "V2"), "+3 XP");
    EXPECT_EQ(Text(table, "Total"), "+37 XP");
}

TEST_F(ResultsPanelsTest, AHighlightGoesToTheLargerValueAndATieOnlyWhenForced) {
    using Panel = ResultsHighlightsPanel;
    // The arguments after the title are the local player, the opponent and their values; the last
    // one forces a result on a tie. Without it, 7 against 7 gives no highlight.
    EXPECT_FALSE(Panel::MakeHighlight("Most Damage Done", 0, 1, 7, 7, false));
    const auto local = Panel::MakeHighlight("Most Damage Done", 0, 1, 12345, 7, false);
    ASSERT_TRUE(local);
    EXPECT_EQ(local->PlayerIndex, 0);
    EXPECT_EQ(local->Value, "12,345");
    const auto tie = Panel::MakeHighlight("Top Rated Hair", 0, 1, 6, 6, true);
    ASSERT_TRUE(tie);
    EXPECT_EQ(tie->PlayerIndex, 1) << "a forced tie goes to the opponent";
}

TEST_F(ResultsPanelsTest, RewardsShowSignedCountsAndSkipNothing) {
    // One plain entry serves as every template, so the children are told apart by their order
    // alone.
    AddContent("resources/Test/Entry.yaml", "/Amount: {Label: {}}\n");
    GameObject& panel = Spawn(R"(
ResultsRewardPanel: {ArenaXPTemplate: res:Test/Entry, SkillRatingWinTemplate: res:Test/Entry,
                     SkillRatingLoseTemplate: res:Test/Entry, CoinTemplate: res:Test/Entry}
)");
    auto* rewards = panel.GetComponent<ResultsRewardPanel>();
    // The rating is rounded down: -0.4 becomes -1 and shows as a loss, while the 0.9 further on
    // becomes 0 and gets no entry.
    rewards->Populate({.ArenaXP = 3, .m_SkillRating = -0.4f});
    Step();
    ASSERT_EQ(panel.Children().size(), 2u) << "stars and a rating lost; no coins";
    EXPECT_EQ(panel.Children()[0]->Find("Amount")->GetComponent<Label>()->Text(), "") << "stars show no count";
    EXPECT_EQ(panel.Children()[1]->Find("Amount")->GetComponent<Label>()->Text(), "-1");

    rewards->Populate({.m_Currencies = {{"coins", 1200}}, .m_SkillRating = 0.9f});
    // The step lets the two entries of the first call go before the children are counted.
    Step();
    ASSERT_EQ(panel.Children().size(), 1u);
    EXPECT_EQ(panel.Children()[0]->Find("Amount")->GetComponent<Label>()->Text(), "+1,200");
}

// A friendly match pays nothing: its results keep neither an empty band for rewards nor a table of no reasons, and
// a match that pays shows both.
TEST_F(ResultsPanelsTest, AMatchThatPaysNothingShowsNoRewardsAndNoExperienceTable) {
    AddContent("resources/Test/Entry.yaml", "/Amount: {Label: {}}\n");
    // Band points to the parent of the reward panel, so the whole strip is hidden and not just the
    // panel in it.
    GameObject& results = Spawn(R"(
/Rewards:
  /Earned: {ResultsRewardPanel: {CoinTemplate: res:Test/Entry, Band: ..}}
/Experience:
  ResultsXPTable: {Items: [{Desc: D0, Value: V0}], TotalText: Total}
  /D0: {Label: {}}
  /V0: {Label: {}}
  /Total: {Label: {}}
)");
    BackendWrapper::Game::OnGameCompleteResponse(GameCompleteResponse{});
    Step();
    EXPECT_FALSE(Shown(results, "Rewards"));
    EXPECT_FALSE(Shown(results, "Experience"));

    GameCompleteResponse paid{.Reward = {.m_Currencies = {{"coins", 20}}}};
    paid.PlayerXPRewards.Set("match", 10);
    // Both panels were hidden by the response before, so they must still hear this one while
    // inactive.
    BackendWrapper::Game::OnGameCompleteResponse(paid);
    Step();
    EXPECT_TRUE(Shown(results, "Rewards"));
    EXPECT_TRUE(Shown(results, "Experience"));
    EXPECT_EQ(Text(results, "Experience/Total"), "+10 XP");
}

} // namespace
} // namespace Stonefray

#include "battle/sim/Player.h"
#include "battle/sim/features/GamePlayerStats.h"
#include "data/profile/StonefrayUser.h"
#include "engine/animation/Animator.h"
#include "support/MatchTest.h"
#include "ui/widgets/AnimCallback.h"

namespace Stonefray {
namespace {

// Plays the experience bar inside a loaded match. Levels are counted from 0 but shown from 1, so
// 30 experience reads "1" and 50 reads "2".
class ResultsXPSequenceTest : public MatchTest {
protected:
    /// Levels begin at 0, 50, 140, 270 and 440 experience.
    ResultsPlayerXPSequence& Sequence(int xpBefore, int xpEarned) {
        Load();
        GameCompleteResponse response;
        response.PlayerXPRewards.Set("match", xpEarned);
        Game().GameCompleteResponse = std::make_unique<GameCompleteResponse>(response);
        // The profile already holds the total after the match, and the sequence finds its starting
        // point by taking the earned amount off again.
        StonefrayUser::GetLocalUser().CurrentPlayerXP = xpBefore + xpEarned;
        // The states carry no events of their own, so nothing moves on until a test raises one.
        // LevelUp and Outro hold when they end, which lets a test read the state at leisure.
        root = &Spawn(R"(
/XP:
  ResultsPlayerXPSequence: {PlayerXPObject: ., XPAnimator: ., BarAnimator: Bar, BarFill: Bar, BarGained: Gained,
                            CurrentLevelText: Level, XPCounterText: Counter, PostXPBarAnimDelay: 0.1}
  AnimCallback:
  Animator:
    States:
      Waiting: {keep: true}
      XP_Intro: {length: 0.1, next: Waiting}
      XP_LevelUp: {keep: true, length: 0.1}
      XP_Outro: {keep: true, length: 0.1}
  /Bar: {ProgressBarFill: {}, ProgressBarAnimator: {AnimSpeed: 5}}
  /Gained: {ProgressBarFill: {}}
  /Level: {Label: {}}
  /Counter: {Label: {}}
)");
        return *root->Find("XP")->GetComponent<ResultsPlayerXPSequence>();
    }

    // Stands in for an event that the animation clip would fire.
    void Raise(const std::string& event) { root->Find("XP")->GetComponent<AnimCallback>()->TriggerCallbacks(event); }
    std::string_view State() { return root->Find("XP")->GetComponent<Animator>()->CurrentState(); }
    std::string Level() { return root->Find("XP/Level")->GetComponent<Label>()->Text(); }

    /// Plays the bar to its end, noting each level that it shows.
    std::vector<std::string> PlayBar(ResultsPlayerXPSequence& sequence) {
        // Begins with the level on show before the bar moves, then adds a level only when the
        // label changes.
        std::vector<std::string> levels{Level()};
        Raise("animate_xp_bar");
        EXPECT_TRUE(StepUntil([&] {
            if (levels.back() != Level())
                levels.push_back(Level());
            // The bar is done when the sequence enters the level-up or the outro. The intro is
            // ruled out too, as it may still be playing when the bar is started.
            return State() != "Waiting" && State() != "XP_Intro";
        }));
        return levels;
    }

    // Points to the layout of the latest Sequence() call, so the helpers read that one even when
    // an earlier sequence still exists.
    GameObject* root = nullptr;
};

TEST_F(ResultsXPSequenceTest, EachLevelTouchedIsOneBarStepAndALevelUpFollows) {
    // From 30 to 280 experience: the start lies in the first level and the end in the fourth,
    // which begins at 270.
    ResultsPlayerXPSequence& sequence = Sequence(30, 250);
    bool introDone = false;
    sequence.Run({this, [&] { introDone = true; }}, {});
    EXPECT_TRUE(sequence.DidLevelUp());
    // Run takes the first step off at once: filling the first level from 30 to 50 uses 20 of the
    // 250.
    EXPECT_EQ(sequence.PendingXPReward(), 230) << "the first step fills the first level";
    Raise("intro_complete");
    EXPECT_TRUE(introDone);

    EXPECT_THAT(PlayBar(sequence), testing::ElementsAre("1", "2", "3", "4"));
    EXPECT_EQ(sequence.PendingXPReward(), 0);
    EXPECT_EQ(State(), "XP_LevelUp");
    Raise("level_up_complete");
    EXPECT_EQ(State(), "XP_Outro");
}

TEST_F(ResultsXPSequenceTest, ExperienceThatEndsALevelExactlyFillsTheBarAndLevelsUp) {
    // 60 + 80 = 140 is exactly where the level shown as 3 begins.
    ResultsPlayerXPSequence& sequence = Sequence(60, 80);
    sequence.Run({}, {});
    // The bar fills level 1 to its end, then rolls over to level 2 at its start, where the profile stands.
    EXPECT_EQ(PlayBar(sequence), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(State(), "XP_LevelUp");
    Step();
    // The new level runs from 140 to 270, so its counter starts at 0 of 130.
    EXPECT_EQ(root->Find("XP/Counter")->GetComponent<Label>()->Text(), "0/130");

    // Within a level, no level-up: the outro plays, and its end is passed on.
    ResultsPlayerXPSequence& small = Sequence(60, 20);
    bool outroDone = false;
    small.Run({}, {this, [&] { outroDone = true; }});
    EXPECT_FALSE(small.DidLevelUp());
    PlayBar(small);
    EXPECT_EQ(State(), "XP_Outro");
    Raise("outro_complete");
    EXPECT_TRUE(outroDone);
}

TEST_F(ResultsXPSequenceTest, TheCounterEndsOnTheExperienceThatTheHubShows) {
    // Level 1 spans the 90 points from 50 to 140. Fractions such as 12/90 come back from a float a hair above the
    // whole number, and once showed one point more than the hub.
    for (const int progress : {1, 12, 30, 45, 89}) {
        // Starting at 50, the first point of the level, makes the earned amount equal to the
        // progress on the counter.
        ResultsPlayerXPSequence& sequence = Sequence(50, progress);
        sequence.Run({}, {});
        PlayBar(sequence);
        Step();
        EXPECT_EQ(root->Find("XP/Counter")->GetComponent<Label>()->Text(), fmt::format("{}/90", progress));
    }
}

TEST_F(ResultsXPSequenceTest, TheFiguresCallBlocksBlocks) {
    Begin();
    GamePlayerStats& stats = *Game().GetFeature<GamePlayerStats>();
    const int local = Player::GetLocalPlayer()->PlayerIndex();
    stats.GetStats(local)->BricksPlaced = 3;
    stats.GetStats(local)->BricksDestroyed = 2;
    GameObject& panels = Spawn(R"(
/Summary:
  ResultsSummaryPanel: {EntryTemplate: res:Battle/Results/StatRow, ShowBricksPlaced: true, ShowBricksDestroyed: true,
                        ShowBricksLost: true, ShowCardsPlayed: true}
/Highlights:
  ResultsHighlightsPanel: {ItemTemplate: res:Battle/Results/Highlight, ShowCount: 20}
)");
    // The highlights are filled by this call, while the summary gets its rows without one.
    panels.Find("Highlights")->GetComponent<ResultsHighlightsPanel>()->Populate();
    Step();
    std::vector<std::string> titles;
    for (const auto& row : panels.Find("Summary")->Children())
        titles.push_back(row->Find("Title")->GetComponent<Label>()->Text());
    for (const auto& row : panels.Find("Highlights")->Children())
        titles.push_back(row->Find("Title")->GetComponent<Label>()->Text());
    // Other titles may appear as well; the loop below holds them to the same wording.
    EXPECT_THAT(titles, testing::IsSupersetOf({"Blocks Placed", "Blocks Destroyed", "Blocks Lost", "Cards Played",
                                               "Most Blocks Placed", "Most Blocks Destroyed"}));
    // The code says bricks, but the player must read blocks in every title, including those not
    // listed above.
    for (const std::string& title : titles)
        EXPECT_EQ(title.find("Brick"), std::string::npos) << title;
}

} // namespace
} // namespace Stonefray

#include "frontend/levelup/PlayerLevelUpItems.h"

namespace Stonefray {
namespace {

TEST_F(ResultsPanelsTest, ABlocksGainOnLevellingUpComparesWithTheLevelBeforeAndNeverLevelZero) {
    // Plain blocks have 130 hit points at level 1, 136 at 2 and 143 at 3.
    EXPECT_EQ(AddPlayerLevelUpItems::BlockHitpoints(1500, 3), std::make_pair(143, 7));
    // The gain is the difference to the level before: 136 - 130 = 6.
    EXPECT_EQ(AddPlayerLevelUpItems::BlockHitpoints(1500, 2), std::make_pair(136, 6));
    // Level 1 has none before it, so the gain is 0, and level 0 is treated as level 1.
    EXPECT_EQ(AddPlayerLevelUpItems::BlockHitpoints(1500, 1), std::make_pair(130, 0));
    EXPECT_EQ(AddPlayerLevelUpItems::BlockHitpoints(1500, 0), std::make_pair(130, 0));
}

} // namespace
} // namespace Stonefray

#include "support/UITest.h"

namespace Stonefray {
namespace {

using ResultsHighlightRow = UITest;

TEST_F(ResultsHighlightRow, TheAwardStaysCentredAndEveryTextStaysReadableWhateverTheName) {
    // As wide as the results panel's column.
    Show(R"(
/Row:
  RectTransform: {Size: [456, 40]}
  inherits: Battle/Results/Highlight
)");
    // Sets the text and returns the font size at which it is really drawn. A label too narrow for
    // its text shrinks it: size 20 with 200 wanted and 150 given comes to 15. Text that fits is
    // not enlarged, hence the limit of 1.
    const auto readable = [&](std::string_view path, std::string_view text) {
        Label& label = At<Label>(path);
        label.SetText(text);
        Step();
        const float width = At(path).ScreenRect().width;
        const float shown = label.FontSize() * std::min(1.f, width / label.PreferredSize().x);
        EXPECT_FALSE(label.IsTruncated()) << text;
        return shown;
    };
    for (const std::string_view name : {"Warrior", "Pip the Squire", "Dame Gable", "Rubble Rae"})
        for (const std::string_view title : {"Most Wall Damage", "Most Columns Completed", "Most Blocks Destroyed"}) {
            // The helper leaves its text in place, so the position checks below see this name and
            // this title together.
            EXPECT_GE(readable("Row/Name", name), 15) << name;
            EXPECT_GE(readable("Row/Title", title), 15) << title;
            EXPECT_FLOAT_EQ(CentreOf("Row/Title").x, CentreOf("Row").x) << name << ", " << title;
            // The name must end before the title begins, however long both are.
            EXPECT_LE(At("Row/Name").ScreenRect().Max().x, At("Row/Title").ScreenRect().x) << "side by side";
        }
}

} // namespace
} // namespace Stonefray
