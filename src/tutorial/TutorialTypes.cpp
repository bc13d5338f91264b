#include "tutorial/TutorialTypes.h"

#include "battle/view/input/BaseDeployButton.h"
#include "engine/core/Types.h"
#include "engine/ui/Label.h"
#include "tutorial/BattleSteps.h"
#include "tutorial/TutorialConditions.h"
#include "tutorial/TutorialDialogue.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTriggers.h"
#include "tutorial/WaitSteps.h"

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
    RegisterTypes<GenericTrigger, GenericUpdateTrigger, PlayerLevelCondition, ArenaXPCondition, QuestChestCondition,
                  QuestRewardCondition, FreeChestAvailableCondition, ChestInSlotcondition, ChestStateCondition,
                  ChestStateCountCondition, CanLevelUpCardCondition, CanLevelUpDeckCardCondition, UIActiveCondition,
                  OrCondition, TemplateedCondition, UnlockedArenaCondition, LevelUpCardActiveCondition,
                  AvailableCardActiveCondition, HasUnclaimedItems, SwipiePageCondition, NoPopupsActiveCondition,
                  InstallVersionCondition, ScreenShowingCondition, SelectScreenCardTypeCondition,
                  PopupForChestSlotCondition, CanLevelupPopupCardCondition, RewardSequenceCondition,
                  RewardChestAvailableCondition, SwapCardAvailable>();
    RegisterTypes<SetAIPersona, StartAIMatch, EnableManaBricks, SetBlockRotationEnabled, ReduceBoardLanes, NextStep,
                  WaitStep, WaitStepTimer, WaitForButtonClick, WaitForChildButtonClick, WaitForToggleClick,
                  WaitForAvailableCardClicked, WaitForPopupOpen, WaitForPopupTween, WaitForAnimation,
                  WaitForCardSwapped, WaitClaimItem, WaitClaimQuestChest, WaitClaimQuestReward, WaitForGameState,
                  WaitForGameStartRunner, WaitForGameStart, WaitForUnitDeath, BaseDamageWatch, WaitForBaseDamage>();
}

} // namespace Stonefray
