/*
 * Hands the hub's components, from the main screen and its popups to the match texts and settings
 * popup, to the engine's type registration in one call, with each type's full definition included
 * above.
 */
#include "engine/core/Types.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "frontend/HubTypes.h"
#include "frontend/hub/BattleScreen.h"
#include "frontend/hub/ForcedPopups.h"
#include "frontend/hub/MatchTexts.h"
#include "frontend/settings/SettingsPopup.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/BasicButton.h"

namespace Stonefray {

void RegisterHubScreenTypes() {
    RegisterTypes<BattleScreen, BalanceDisplay, BattleButton, ServerIssuesIndicator, RandomTipComponent,
                  GameModeRulesText>();
    RegisterTypes<ForcedPopupList, ShowServerDrivenPopup, ForcedPopupPlacement, SettingsPopup>();
}

} // namespace Stonefray
