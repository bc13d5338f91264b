/*
 * Hands the card front end's components, popups and data sources to the engine's registration
 * templates in one function. It builds no object and holds no state; what it settles is which
 * types are named, and through which of the two templates.
 */
#include "audio/SoundCueTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/core/Types.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "frontend/HubTypes.h"
#include "frontend/cards/CardInfoPopup.h"
#include "frontend/cards/CardPopups.h"
#include "frontend/cards/CardSelectScreenManager.h"
#include "frontend/cards/CardSkinPopup.h"
#include "frontend/cards/CardStats.h"
#include "frontend/cards/CardVisuals.h"
#include "frontend/cards/DeckScreenDataSource.h"
#include "frontend/cards/DeckSlots.h"
#include "ui/binding/DataSourceTypes.h"
#include "ui/screens/MenuScreen.h"
#include "ui/scroll/Carousel.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/CardBorderSetter.h"
#include "ui/widgets/effects/AttentionAnimations.h"

namespace Stonefray {

void RegisterCardTypes() {
    // CardSlot here is the component from DeckSlots.h. The struct of the same name inside
    // DeckScreenDataSource is a different type and is not in this list.
    RegisterTypes<CardSelectScreenManager, DeckSlotDropTarget, CardSlot, CardFlyout>();
    RegisterTypes<CardVisuals, CardGemColourSetter, CardTabNotificationSetter, EnableByCardDetails>();
    RegisterTypes<CardUnlockedPopup, CardUpgradedPopup, CardUpgradedAnimation, CardUpgradeFailedPopup, CardSkinPopup,
                  CardSkinSelector, SkinPreview>();
    RegisterDataSources<DeckScreenDataSource, DeckScreenDragCardDataSource, CardUpgradedDataSource>();
}

} // namespace Stonefray
