/*
 * Registers the card info popup, the stat rows, the card widgets and the popup's data source, as
 * one step of RegisterHubTypes. It is kept apart from the other card types so that these
 * descriptions compile in a file of their own.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Types.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/HubTypes.h"
#include "frontend/cards/CardInfoPopup.h"
#include "frontend/cards/CardInfoWidgets.h"
#include "frontend/cards/CardPopups.h"
#include "frontend/cards/CardStats.h"
#include "frontend/shop/NotEnoughCurrencyPopup.h"
#include "ui/binding/DataSourceTypes.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/ProgressBars.h"

namespace Stonefray {

void RegisterCardInfoTypes() {
    RegisterTypes<CardInfoPopup, CardInfoShowInfoPopup, RefreshCardInfoPopupData, NotEnoughCurrencyPopup>();
    RegisterTypes<CardInfoStats, SimpleCardStatComponent, ProgresBarStatComponent, MinionCardStatComponent,
                  CardStatComponent>();
    // Lists the concrete widgets; their bases, ICardInfoComponent and DeprecatedCardInfo, do not
    // appear.
    RegisterTypes<CardInfoDesaturateIfUnowned, CardInfoDescription, CardInfoEnableIfCanUpgrade, CardInfoEnableIfOwned,
                  CardInfoIcon, CardInfoLevel, CardInfoManaBar, CardInfoManaCostText, CardInfoName, CardInfoRarityIcon,
                  CardInfoRarityText, CardInfoShowManaCost, CardInfoShowMaxLevel, CardInfoUpgradeCost,
                  CardInfoUpgradeCostCardsBar, CardInfoUpgradeCostCardsText, CardInfoUpgradeCostCurrencyText>();
    // The values that CardInfoPopup::RefreshUI sets live here, registered as a data source instead
    // of a component.
    RegisterDataSources<CardInfoPopupDataSource>();
}

} // namespace Stonefray
