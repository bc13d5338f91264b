/*
 * Hands over the chest screens' component classes and binding sources for registration, all in one
 * function that has no effect until it is called.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Types.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/HubTypes.h"
#include "frontend/cards/CardVisuals.h"
#include "frontend/chests/ChestInfo.h"
#include "frontend/chests/ChestOpening.h"
#include "frontend/chests/ChestRewardIcons.h"
#include "frontend/chests/ChestSlots.h"
#include "frontend/chests/RewardChest.h"
#include "ui/binding/DataSourceTypes.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/CardBorderSetter.h"
#include "ui/widgets/ItemComponent.h"
#include "ui/widgets/effects/CanvasMeshRenderer.h"

namespace Stonefray {

// A class is registered here only if it is named in a list, so a new one has to be added by hand.
void RegisterChestTypes() {
    RegisterTypes<ChestSlot, ChestPopup, UIChestModel, ChestRewardPopup, OpenAllOwnedChestsPopup,
                  AdditionalChestRewardItem, RewardChestComponent, FreeGiftChestButton, ChestRewardIcon,
                  ChestResourceIcon>();
    RegisterTypes<ChestUnlockState_OpenChest, ChestUnlockState_RewardCurrency, ChestUnlockState_RewardCard,
                  ChestUnlockState_RewardGem, ChestUnlockState_RewardAvatar, ChestUnlockState_Summary>();
    RegisterTypes<ChestDetailsButton, ChestDetailsContainer, ChestDetailsPopup, BrickChestInfoPopup, ChestIconComponent,
                  ShopChestInfoItem>();
    // Binding sources go through a call of their own; ChestInfoDataSource, for one, is a
    // DataSource and not a Component.
    RegisterDataSources<ChestInfoDataSource, ChestUnlockDataSource, ChestUnlockCurrentCard>();
}

} // namespace Stonefray
