/*
 * Hands the components of the results screen, together with those for reward icons, level-up items
 * and adding a friend, to the engine's RegisterTypes in a single function.
 */
#include "audio/SoundCueTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/core/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/HubTypes.h"
#include "frontend/levelup/LevelUpAnnouncement.h"
#include "frontend/levelup/PlayerLevelUpItems.h"
#include "frontend/results/AddFriendButton.h"
#include "frontend/results/ResultsPanels.h"
#include "frontend/rewards/RewardSequencer.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/ProgressBars.h"

namespace Stonefray {

void RegisterResultsTypes() {
    RegisterTypes<PlayerRewardSequencer, TriggerRewardSequence, RewardItemComponent, RewardItemTarget,
                  CardExpRewardSpawner, VictoryPointAwardAnim>();
    RegisterTypes<AddPlayerLevelUpItems, PlayerLevelUpItem, ShowLevelUpPopup>();
    RegisterTypes<AddFriendButton>();
    // ResultsDisplayBase is not listed: its OnGameCompleteResponse is pure virtual, so no object
    // of it can be made. A new concrete panel needs its own entry here.
    RegisterTypes<ResultsHighlightsPanel, ResultsHighlightsPanelItem, ResultsSummaryPanel, ResultsSummaryPanelItem,
                  ResultsRewardPanel, ResultsRewardChestItem, ResultsChestSlotsFull, ResultsOpponentLeft,
                  ResultsXPTable, ResultsPlayerXPSequence, ResultsUnlockedCards, ResultsXPBar>();
}

} // namespace Stonefray
