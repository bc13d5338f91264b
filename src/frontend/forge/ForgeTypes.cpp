/*
 * Registers the component classes of the forge and the inventory with the engine's type system.
 * Forge.h only forward-declares the types that its references name, and the includes here bring in
 * their full definitions.
 */
#include "audio/SoundCue.h"
#include "engine/animation/Animator.h"
#include "engine/core/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "frontend/HubTypes.h"
#include "frontend/cards/CardVisuals.h"
#include "frontend/cards/DeckSlots.h"
#include "frontend/forge/Forge.h"
#include "frontend/inventory/Inventory.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/AnimCallback.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/ItemComponent.h"

namespace Stonefray {

void RegisterForgeTypes() {
    // A new forge component has to join this list to be registered by this call.
    RegisterTypes<ForgePanel, CraftingRecipeDisplayItem, CraftingRecipeDisplay, ForgeFailedPopup, ForgeController,
                  ForgeSuccessPopup, ForgedItemPopup, ForgeGemPanel, ForgeGemPanelList>();
    RegisterTypes<InventorySlot, ItemDisplayComponent, InventoryDisplay, InventoryCount, InventoryDetailsPanel>();
}

} // namespace Stonefray
