#include "tutorial/TutorialTypes.h"

#include "battle/view/input/BaseDeployButton.h"
#include "engine/core/Types.h"
#include "engine/ui/Label.h"
#include "tutorial/BattleSteps.h"
#include "tutorial/TutorialConditions.h"
#include "tutorial/TutorialDialogue.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTriggers.h"

namespace Stonefray {

void RegisterTutorialTypes() {
    RegisterTypes<TutorialManager, Tutorial, TutorialStep, TutorialCondition, TutorialTarget, TutorialTrigger,
                  TutorialAwakeTrigger, TutorialUpdateTrigger, TutorialDelayedUpdateTrigger, TutorialDebugTrigger,
                  GameStateTrigger, TutorialCompleteCondition, TutorialTrackCondition, GameModeCondition,
                  ControlAIPlayer, SetPlayerMana, ActivateDeployButtons, ForceNextUnitPlacePosition,
                  ForceBlockFormation, ControlSimulation, ForcePlayerCard, SetPlayerDeck, SetManaRegenRate,
                  SetManaRegenMultiplier, SetBrickRegenMultiplier, SetGameTime, EnableTimeLimit, DealDamage,
                  ForceNextBrickPlacePosition, SetPlayerMaxHitpoints, DeployUnit, DeployBlock, DisableBoardCells,
                  EnableBoardCells, SpawnTemplateAtCellStep, WaitForGameEnd, WaitForPlayerCommand, DialogueStep,
                  TutorialDialogue, SpawnTappyHand>();
}

} // namespace Stonefray
