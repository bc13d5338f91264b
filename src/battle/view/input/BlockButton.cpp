/*
 * Runs the dock's formation button on top of the shared drag logic. The timer and the layout
 * belong to the local Player, and the button reads them afresh rather than keeping copies. Turning
 * replaces the player's layout and has the dock's picture redrawn; drawing a new formation ends
 * the current drag and redraws it as well.
 */
#include "battle/view/input/BlockButton.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/view/input/BlockCardScene.h"
#include "battle/view/input/BlockPlaceIndictor.h"
#include "battle/view/input/GameInputManager.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

// Layouts of other players are ignored. For the local one a BlockCardScene must exist.
void BlockButton::RefreshBlockPreview(int playerIndex, const BlockLayout& layout) {
    if (IsLocal(playerIndex))
        BlockCardScene::Instance()->SetBlockLayout(layout);
}

void BlockButton::Awake() {
    BaseDeployButton::Awake();
    UserCommandDrawBlockCard::OnExecuted.Add(this, &BlockButton::OnDrawBlockCard);
}

void BlockButton::Update() {
    const bool isReady = CanUse();
    // What shows while the formation is ready is the hint to turn it, which would mislead while turning is off.
    ActivateSceneObject(ReadyRoot, isReady && RotationEnabled);
    ActivateSceneObject(NotReadyRoot, !isReady);
    SetSprite(ButtonImage, isReady ? CanUseImage : CannotUseImage);
    if (const Ref<Player> player = Player::GetLocalPlayer()) {
        // Rounded up, so 2.1 shows 3 and 0.2 still shows 1. The text empties at zero, just when
        // CanAffordToUse turns true.
        const int seconds = CeilToInt(player->FormationTimer.ToFloat());
        SetRawText(SecondsRemainingText, seconds > 0 ? std::to_string(seconds) : "");
    }
    BaseDeployButton::Update();
}

void BlockButton::OnPointerClick(const PointerEvent& event) {
    BaseDeployButton::OnPointerClick(event);
    // A click count of 3 turns the formation once more.
    if (IsInputEnabled() && event.clickCount >= 2)
        RotateLayout();
}

void BlockButton::RotateLayout() {
    if (!RotationEnabled)
        return;
    constexpr int Size = BlockLayout::Size;
    Player& player = *Player::GetLocalPlayer();
    // The turned cells go into a separate array, since writing in place would overwrite cells that
    // are still to be read. If Size were 5, x 1 and z 0 would be index 1, filled from At(4, 1).
    BlockLayout::Cells turned;
    for (int z = 0; z < Size; ++z)
        for (int x = 0; x < Size; ++x)
            turned[z * Size + x] = player.CurrentBlockLayout->At(Size - 1 - z, x);
    // Saved before the layout is replaced, because the fresh object does not carry the mark.
    // Whoever still holds the old layout keeps it unturned.
    const bool dealtByScript = player.CurrentBlockLayout->m_DealtByScript;
    player.CurrentBlockLayout = std::make_shared<BlockLayout>();
    player.CurrentBlockLayout->Configure(turned, false);
    player.CurrentBlockLayout->m_DealtByScript = dealtByScript;
    RefreshBlockPreview(player.PlayerIndex(), *player.CurrentBlockLayout);
    OnRotated();
}

float BlockButton::GetReadyFraction() const {
    const Ref<Player> player = Player::GetLocalPlayer();
    const float recharge = GameManager::Instance()->BrickFormationRechargeTimeSeconds.ToFloat();
    // With 2.5 s left of a 10 s recharge this is 0.25. A recharge of zero counts as no wait and is
    // never divided by.
    return player && recharge > 0 ? player->FormationTimer.ToFloat() / recharge : 0;
}

bool BlockButton::CanAffordToUse() const {
    const Ref<Player> player = Player::GetLocalPlayer();
    return player && player->FormationTimer <= 0;
}

ICardPlacementIndicator& BlockButton::BeginPlacement(Player& player) {
    BlockPlaceIndictor& preview = *GameInputManager::Instance()->BlockPlaceIndicator;
    // The blocks must be set before Init, which already looks for a pivot cell and needs the
    // formation's extent for it.
    preview.SetBlockData(player.CurrentBlockLayout->AsFlatArray());
    preview.Init(Input::PointerPosition(), player, nullptr, UserCommandSelectCard::NoCard);
    return preview;
}

void BlockButton::OnDrawBlockCard(int playerIndex, BlockLayout& layout) {
    if (!IsLocal(playerIndex))
        return;
    OnUsed();
    RefreshBlockPreview(playerIndex, layout);
    // The parent is animated, because dragging and ReturnToDock write the button's own scale and
    // would disturb the tween.
    if (AnimateInNextCard)
        AnimInNextCard(*Owner().Parent());
}

} // namespace Stonefray
