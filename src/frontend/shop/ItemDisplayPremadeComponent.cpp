#include "frontend/shop/ItemDisplayPremadeComponent.h"

#include "foundation/SceneObjects.h"

namespace Stonefray {

// Reported when first shown, not when the hub wakes its screens, so that only a player who opens the row sends it.
void ItemDisplayPremadeComponent::Start() {
    IsDeprecated(*this);
}

} // namespace Stonefray
