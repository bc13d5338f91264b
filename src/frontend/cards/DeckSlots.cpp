/*
 * Passes cards dropped or tapped onto deck slots to the CardSelectScreenManager, and plays the
 * flyout's exit. A drop and a tap both go through OnItemDropped, which adds the slot's number.
 */
#include "frontend/cards/DeckSlots.h"

#include "audio/SoundCueTrigger.h"
#include "engine/animation/TweenAnimation.h"
#include "foundation/SceneObjects.h"
#include "frontend/cards/CardSelectScreenManager.h"
#include "frontend/cards/DeckScreenDataSource.h"
#include "ui/widgets/input/DragAndDrop.h"

namespace Stonefray {

void DeckSlotDropTarget::OnEnable() {
    if (auto* target = GetComponent<DragAndDropItemTarget>())
        target->OnItemDropped.Add(this, &DeckSlotDropTarget::OnItemDropped);
}

void DeckSlotDropTarget::OnDisable() {
    if (auto* target = GetComponent<DragAndDropItemTarget>())
        target->OnItemDropped.RemoveAll(this);
}

void DeckSlotDropTarget::UI_OnTapped() {
    // A tap carries no item, so the id comes from the shared data source of the card being placed.
    OnItemDropped(DeckScreenDragCardDataSource::Instance().Id.GetTypedValue());
}

void DeckSlotDropTarget::OnItemDropped(int itemId) {
    // Without a card screen the drop is ignored.
    if (auto* screen = CardSelectScreenManager::Instance())
        screen->OnCardDroppedInSlot(itemId, DeckSlot);
}

void CardSlot::Awake() {
    IsDeprecated(*this);
}

void CardSlot::SetShowBacking(bool show) {
    ActivateSceneObject(BackingImage, show);
}

void CardFlyout::Dismiss() {
    if (DismissAnim)
        DismissAnim->Restart(TweenAnimId);
    if (DismissSound)
        DismissSound->Play();
}

} // namespace Stonefray
