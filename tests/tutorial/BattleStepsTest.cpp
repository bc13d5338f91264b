#include "tutorial/BattleSteps.h"
#include "battle/ai/PlayerAI.h"
#include "battle/sim/Player.h"
#include "battle/view/input/Dock.h"
#include "battle/view/input/UnitButton.h"
#include "support/MatchTest.h"

namespace Stonefray {
namespace {

class BattleStepsTest : public MatchTest {};

TEST_F(BattleStepsTest, ButtonsLockedDuringTheIntroAreFreeForTheMatchOnceTheStageEnds) {
    Load();
    Step(2);
    ASSERT_NE(Game().CurrentGamestate(), GameState::GAME);
    UnitButton& card = *Dock::Instance()->m_UnitButtons[0];
    ASSERT_TRUE(card.ForceUnavailable());

    ActivateDeployButtons step;
    step.Buttons = {Ref<BaseDeployButton>(&card)};
    step.Active = false;
    step.RestoreOnStepEnd = true;
    step.PerformStep();
    EXPECT_TRUE(card.StoredForceUnavailable());
    step.DestroyStep();
    RunUntil(GameState::GAME);
    EXPECT_FALSE(card.ForceUnavailable());
    EXPECT_TRUE(card.IsInputEnabled());
}

TEST_F(BattleStepsTest, TheOpponentPausedForAStageGetsItsEarlierStateBack) {
    Begin({.opponent = MatchSetup::Opponent::Computer});
    PlayerAI& ai = *Player::GetAIPlayer()->AI();
    for (const bool before : {false, true}) {
        ai.Paused = before;
        ControlAIPlayer step;
        step.EnableAIPlayer = false;
        step.ResetsOnStepEnd = true;
        step.PerformStep();
        EXPECT_TRUE(ai.Paused);
        step.DestroyStep();
        EXPECT_EQ(ai.Paused, before);
    }
}

TEST_F(BattleStepsTest, AForcedFormationReachesThePlayerAndABadOneChangesNothing) {
    Begin();
    Player& me = *Player::GetLocalPlayer();
    ForceBlockFormation step;
    step.Formation = "-1,-1,0,-1,-1\n-1,-1,-1,-1,-1\n-1,-1,-1,-1,-1\n-1,-1,-1,-1,-1\n-1,-1,-1,-1,-1";
    step.PerformStep();
    EXPECT_EQ(me.CurrentBlockLayout->At(BlockLayout::Pivot, BlockLayout::Size - 1), 0);
    EXPECT_EQ(me.CurrentBlockLayout->At(BlockLayout::Pivot, BlockLayout::Pivot), BlockLayout::Empty);

    const auto before = me.CurrentBlockLayout;
    step.Formation = "-1,-1,0";
    step.PerformStep();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(me.CurrentBlockLayout, before);
}

} // namespace
} // namespace Stonefray
