/*
 * Registers the quest component classes, from the quest list to the toast pause, with the engine's
 * type registration in a single call.
 */
#include "engine/core/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/HubTypes.h"
#include "frontend/quests/Quests.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/ProgressBars.h"

namespace Stonefray {

void RegisterQuestTypes() {
    RegisterTypes<QuestListComponent, QuestComponent, QuestRewardComponent, QuestPopup, QuestChestComponent,
                  NextQuestSkipTime, PauseQuestToasts>();
}

} // namespace Stonefray
