#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

class SoundCueTrigger;
class TweenAnimation;

/// Puts the card that is dropped on its object into a slot of the deck.
class DeckSlotDropTarget : public Component {
public:
    int DeckSlot = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// A tap does the same for the card that is being placed.
    void UI_OnTapped();

private:
    void OnItemDropped(int itemId);

    DESCRIBE(DeckSlotDropTarget, Component, DeckSlot, UI_OnTapped);
};

/// The backing of an empty slot. Deprecated.
class CardSlot : public Component {
public:
    int DeckSlot = 0;

    void Awake() override;
    void SetShowBacking(bool show);

private:
    Ref<GameObject> BackingImage;

    DESCRIBE(CardSlot, Component, DeckSlot, BackingImage, SetShowBacking);
};

/// A card's menu of actions, which leaves with a tween and a sound.
class CardFlyout : public Component {
public:
    void Dismiss();

private:
    Ref<SoundCueTrigger> DismissSound;
    Ref<TweenAnimation> DismissAnim;
    std::string TweenAnimId = "AnimateOut";

    DESCRIBE(CardFlyout, Component, DismissSound, DismissAnim, TweenAnimId, Dismiss);
};

} // namespace Stonefray
