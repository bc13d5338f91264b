/*
 * Hands the tutorial's classes to the type registry through one function made of four
 * RegisterTypes calls. It holds no state and takes no input: the lists of template arguments are
 * its whole content. They cover the manager and its tutorials, the steps, conditions and triggers,
 * and also helper components that steps put on scene objects while they wait. A new step gets both
 * a DESCRIBE line in its class and an entry here, as the wait steps do.
 */
#include "tutorial/TutorialTypes.h"

#include "audio/SoundCue.h"
#include "battle/view/input/BaseDeployButton.h"
#include "engine/animation/Animator.h"
#include "engine/core/Types.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "tutorial/BattleSteps.h"
#include "tutorial/HandHints.h"
#include "tutorial/ScreenSteps.h"
#include "tutorial/TutorialConditions.h"
#include "tutorial/TutorialDialogue.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTriggers.h"
#include "tutorial/WaitSteps.h"
#include "ui/screens/MenuScreen.h"
#include "ui/scroll/Swipie.h"

namespace Stonefray {

// A name here is a template argument, so it must match the class declaration letter for letter, as
// with ChestInSlotcondition and TemplateedCondition; renaming a class means changing its entry
// too, or the build stops. The compiler does not report a class that was left out of the lists.
void RegisterTutorialTypes() {
    // TutorialStep is the base of the wait steps, so it stands in this first call and is
    // registered before they are.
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
                  ForcedPopupsRunningCondition, RewardChestAvailableCondition, SwapCardAvailable>();
    // Three entries are not steps but components that steps create for themselves at run time:
    // WaitStepTimer for WaitStep, WaitForGameStartRunner for WaitForGameStart and BaseDamageWatch
    // for WaitForBaseDamage. WaitForChildButtonClick follows its base, WaitForButtonClick.
    RegisterTypes<SetAIPersona, StartAIMatch, EnableManaBricks, SetBlockRotationEnabled, ReduceBoardLanes, NextStep,
                  WaitStep, WaitStepTimer, WaitForButtonClick, WaitForChildButtonClick, WaitForToggleClick,
                  WaitForAvailableCardClicked, WaitForPopupOpen, WaitForPopupTween, WaitForAnimation,
                  WaitForCardSwapped, WaitClaimItem, WaitClaimQuestChest, WaitClaimQuestReward, WaitForGameState,
                  WaitForGameStartRunner, WaitForGameStart, WaitForUnitDeath, BaseDamageWatch, WaitForBaseDamage>();
    // The hub's: highlights, screen steps, hands and hints.
    RegisterTypes<InputBlocker, HighlightUI, HighlightChildObject, ShowPopup, SetActiveStep, EnableSceneObject,
                  SetAsLastSibling, MessageSceneObject, SetMainScreenSwipieEnabled, SetTargetSwipieEnabled,
                  ClearPendingRewards, SetMainScreenSwipieTarget, SetArenaSelectOnExit, DisableMainScreenSwipieOverride,
                  SpawnScriptStep, EnableTappyHand, TappyHand_V2, TappyHandCardIdTarget, TargetFirstAvailable,
                  TargetLevelupCard, TargetLevelupInfoButton, DragLerp, DraggyHand, TutorialWallHintBehaviour,
                  DisableInTutorial, EnableTarget>();
}

} // namespace Stonefray
