/*
 * Registers the shop's types and data sources with the engine, in one call that covers the whole
 * folder.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Types.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/HubTypes.h"
#include "frontend/chests/ChestInfo.h"
#include "frontend/chests/ChestSlots.h"
#include "frontend/shop/ItemDisplayPremadeComponent.h"
#include "frontend/shop/OfferBundleDetails.h"
#include "frontend/shop/PurchaseManager.h"
#include "frontend/shop/ShopConfig.h"
#include "frontend/shop/ShopItem.h"
#include "frontend/shop/ShopScreen.h"
#include "frontend/shop/SpecialOffers.h"
#include "ui/binding/DataSourceTypes.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/BasicButton.h"

namespace Stonefray {

// The list names concrete entries such as ShopItemVirtual and ShopItemBundle, not their base
// ShopItem. The two data sources go through a call of their own, so a new type has to be added to
// the list that fits its kind.
void RegisterShopTypes() {
    RegisterTypes<Purchasing::PurchaseManager, RefreshAvailableOffers, PurchasingUI, Purchasing::ShopConfig,
                  ShopScreenController, ShopCategoryContainer, ShopItemVirtual, SpecifyShopItemVirtual, ShopItemBundle,
                  InspectOfferBundle, SpecialBundlePopup, ShowSpecialOfferPopup, ItemDisplayPremadeComponent>();
    RegisterDataSources<EconomyDataSource, InspectingOfferBundleDataSource>();
}

} // namespace Stonefray
