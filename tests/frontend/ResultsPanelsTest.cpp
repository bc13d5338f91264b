#include "frontend/results/ResultsPanels.h"

#include "backend/wrappers/Game.h"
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
    static bool Shown(GameObject& root, std::string_view path) { return root.Find(path)->IsActive(); }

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
    BackendWrapper::Game::OnGameCompleteResponse(response);
    EXPECT_EQ(Text(table, "D0"), "Battle");
    EXPECT_EQ(Text(table, "V1"), "+20 XP");
    EXPECT_FALSE(Shown(table, "D2"));
    EXPECT_FALSE(Shown(table, "V2"));
    EXPECT_EQ(Text(table, "Total"), "+30 XP");

    // More reasons than rows: the rows show the first, the total counts them all.
    response.PlayerXPRewards.Set("hearts", 3);
    response.PlayerXPRewards.Set("lines", 4);
    table.GetComponent<ResultsXPTable>()->Populate(&response);
    EXPECT_TRUE(Shown(table, "D2"));
    EXPECT_EQ(Text(table, "D2"), "Hearts broken");
    EXPECT_EQ(Text(table, "V2"), "+3 XP");
    EXPECT_EQ(Text(table, "Total"), "+37 XP");
}

TEST_F(ResultsPanelsTest, AHighlightGoesToTheLargerValueAndATieOnlyWhenForced) {
    using Panel = ResultsHighlightsPanel;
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
    AddContent("resources/Test/Entry.yaml", "/Amount: {Label: {}}\n");
    GameObject& panel = Spawn(R"(
ResultsRewardPanel: {ArenaXPTemplate: res:Test/Entry, SkillRatingWinTemplate: res:Test/Entry,
                     SkillRatingLoseTemplate: res:Test/Entry, CoinTemplate: res:Test/Entry}
)");
    auto* rewards = panel.GetComponent<ResultsRewardPanel>();
    rewards->Populate({.ArenaXP = 3, .m_SkillRating = -0.4f});
    Step();
    ASSERT_EQ(panel.Children().size(), 2u) << "stars and a rating lost; no coins";
    EXPECT_EQ(panel.Children()[0]->Find("Amount")->GetComponent<Label>()->Text(), "") << "stars show no count";
    EXPECT_EQ(panel.Children()[1]->Find("Amount")->GetComponent<Label>()->Text(), "-1");

    rewards->Populate({.m_Currencies = {{"coins", 1200}}, .m_SkillRating = 0.9f});
    Step();
    ASSERT_EQ(panel.Children().size(), 1u);
    EXPECT_EQ(panel.Children()[0]->Find("Amount")->GetComponent<Label>()->Text(), "+1,200");
}

} // namespace
} // namespace Stonefray
