#include "engine/core/Types.h"
#include "frontend/HubTypes.h"
#include "frontend/shop/PurchaseManager.h"
#include "ui/binding/DataSourceTypes.h"

namespace Stonefray {

void RegisterShopTypes() {
    RegisterTypes<Purchasing::PurchaseManager, RefreshAvailableOffers, PurchasingUI>();
    RegisterDataSources<EconomyDataSource>();
}

} // namespace Stonefray
