/*
 * Declares the dock button whose use depends on a timer instead of a price. It fills in the three
 * pure virtual methods of BaseDeployButton and extends its Awake, Update and click handling.
 */
#pragma once

#include "battle/view/input/BaseDeployButton.h"
#include "engine/core/AuthoredEvent.h"

namespace Stonefray {

class Label;
class Sprite;

/// The dock's formation. It recharges by time, and a double tap turns it.
class BlockButton : public BaseDeployButton {
public:
    // Gates both the turning itself and the display of ReadyRoot.
    bool RotationEnabled = true;

    static void RefreshBlockPreview(int playerIndex, const BlockLayout& layout);

    void Awake() override;
    void Update() override;
    void OnPointerClick(const PointerEvent& event) override;

    /// A quarter turn.
    void RotateLayout();

    float GetReadyFraction() const override;
    bool CanAffordToUse() const override;

private:
    ICardPlacementIndicator& BeginPlacement(Player& player) override;
    void OnDrawBlockCard(int playerIndex, BlockLayout& layout);

    Ref<Image> ButtonImage;
    Ref<Sprite> CanUseImage, CannotUseImage;
    // While the formation is ready but turning is off, neither of the two is shown.
    Ref<GameObject> ReadyRoot, NotReadyRoot;
    Ref<Label> SecondsRemainingText;
    // Raised at the end of a turn, when the player's layout and the dock's picture request are
    // already up to date.
    AuthoredEvent OnRotated;

    DESCRIBE(BlockButton, BaseDeployButton, RotationEnabled, ButtonImage, CanUseImage, CannotUseImage, ReadyRoot,
             NotReadyRoot, SecondsRemainingText, OnRotated);
};

} // namespace Stonefray
