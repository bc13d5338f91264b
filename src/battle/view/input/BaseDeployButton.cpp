/*
 * Turns touches on a dock card into a selection, a drag and finally a placement. The pointer
 * handlers send the select command, whose result comes back through OnCardSelected, and
 * OnBeginDrag raises m_isDragging. From then on Update polls the pointer: it moves the card, swaps
 * it for a board preview past the transition line and finishes the drag on release.
 * PlacementIndicator is non-null while such a preview is up. Subclasses supply the remaining wait,
 * the price check and the kind of preview.
 */
#include "battle/view/input/BaseDeployButton.h"

#include "audio/SoundCue.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Hand.h"
#include "battle/sim/Player.h"
#include "battle/view/input/CardTransitionLine.h"
#include "battle/view/input/ICardPlacementIndicator.h"
#include "data/cards/Deck.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Lint.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "foundation/SceneObjects.h"

namespace Stonefray {

void BaseDeployButton::SelectButton(int playerIndex, const BaseDeployButton* selectedButton) {
    const int slot = selectedButton ? selectedButton->m_CardSlot : UserCommandSelectCard::NoCard;
    GameManager::Sim()->AddUserCommand(UserCommandSelectCard(playerIndex, slot));
}

void BaseDeployButton::AnimInNextCard(GameObject& target) {
    constexpr float Seconds = 0.25f;
    // Or two quick draws would take a half-grown size for the whole.
    Tweens::Complete(target);
    const Vector3 scale = target.LocalScale();
    // The scale is read before it is zeroed, because it is the end value of the tween. With 0.125
    // s of delay and 0.25 s of growth the card is whole again after 0.375 s.
    target.SetLocalScale(Vector3(0));
    Tweens::Scale(target, scale, Seconds).SetEase(Ease::InQuad).SetDelay(Seconds / 2);
}

int BaseDeployButton::PlayerIndex() {
    const Ref<Player> player = Player::GetLocalPlayer();
    return player ? player->PlayerIndex() : -1;
}

const Deck::Card* BaseDeployButton::CardInSlot(int slot) {
    const Ref<Player> player = Player::GetLocalPlayer();
    return player && player->CurrentHand ? player->CurrentHand->GetUnitCard(slot) : nullptr;
}

void BaseDeployButton::Awake() {
    UserCommandSelectCard::OnCardSlotSelected.Add(this, &BaseDeployButton::OnCardSelected);
    ShowSelectedIndicator(false);
    OnButtonConfigChanged();
    UpdateDesaturated(true);
}

void BaseDeployButton::Update() {
    // Runs for idle buttons too: the timer overlay and the grey look change without any touch.
    RefreshState();
    if (!m_isDragging)
        return;
    if (!IsInputEnabled())
        return ReturnToDock();
    UpdatePosition();
    if (!Input::PointerHeld())
        OnLostTouch();
}

void BaseDeployButton::OnApplicationPause(bool paused) {
    if (paused)
        ReturnToDock();
}

void BaseDeployButton::Validate(Lint& lint) const {
    const auto* tweens = GetComponent<TweenAnimation>();
    // An empty id means that there is no ready animation, and passes. A set one needs a
    // TweenAnimation on this object that knows it.
    if (!m_OnReadyAnimation.empty() && !(tweens && tweens->Has(m_OnReadyAnimation)))
        lint.Error(*this, fmt::format("there is no tween '{}' here", m_OnReadyAnimation));
}

bool BaseDeployButton::ForceUnavailable() const {
    // Asked afresh at each call, so the end of play takes a button out of use without a call to
    // the setter. It needs a GameManager instance.
    return m_ForceUnavailable || !GameManager::Instance()->IsGamePlaying();
}

void BaseDeployButton::SetForceUnavailable(bool unavailable) {
    // Setting the same value again requests nothing. The |= keeps an earlier request alive: a flag
    // that goes on and off again before the next refresh still gets its repaint.
    m_ForceRefresh |= std::exchange(m_ForceUnavailable, unavailable) != unavailable;
}

void BaseDeployButton::RefreshState() {
    const bool canUse = CanUse();
    // Acts on a change rather than on the state, or the ready sound would start again in each
    // frame.
    if (canUse != m_PrevCouldUse || m_ForceRefresh) {
        UpdateDesaturated(!canUse);
        // A card in the middle of a drag gets the sound but not the tween, since UpdatePosition is
        // moving and scaling that object.
        if (canUse && !m_isDragging && !m_OnReadyAnimation.empty())
            Tweens::Restart(Owner(), m_OnReadyAnimation);
        if (canUse)
            PlaySound(m_CooldownExpire);
    }
    m_PrevCouldUse = canUse;
    m_ForceRefresh = false;
    // With a quarter of the wait left the fill is 0.25, or 0.75 when inverted.
    if (m_TimerOverlay)
        m_TimerOverlay->SetFillAmount(InvertCountdownOverlay ? 1 - GetReadyFraction() : GetReadyFraction());
}

void BaseDeployButton::UpdateDesaturated(bool desaturated) {
    if (!m_DesaturateWhenUnavailable || !m_MaterialToSetOwner)
        return;
    // Every graphic below the owner, not the owner's alone: a card's face is drawn in layers (its back, portrait and
    // frame), which must turn grey together or an unusable card would keep a coloured frame.
    for (Graphic* graphic : m_MaterialToSetOwner->GetComponentsInChildren<Graphic>(Search::IncludeInactive))
        graphic->SetDesaturate(desaturated ? 1 : 0);
}

void BaseDeployButton::OnPointerDown(const PointerEvent&) {
    if (!IsInputEnabled())
        return;
    SelectButton(PlayerIndex(), this);
    // The parent goes last among its siblings, not the button: ReturnToDock rests the button at
    // its parent's origin, so the parent is what has a place in the dock.
    Owner().Parent()->SetSiblingIndex(std::numeric_limits<int>::max());
}

void BaseDeployButton::OnPointerClick(const PointerEvent&) {
    if (IsInputEnabled())
        SelectButton(PlayerIndex(), this);
}

void BaseDeployButton::OnBeginDrag(const PointerEvent&) {
    if (!IsInputEnabled())
        return;
    // Selecting comes first, so that the other buttons have heard of it and gone back to the dock
    // before this drag starts.
    SelectButton(PlayerIndex(), this);
    m_isDragging = true;
    ShowPlacementIndicator(false);
    const Vector2 pointer = Input::PointerPosition();
    // A quick finger may be past the line by the time the drag begins. The button's own position
    // then stands in for the grip, so the offset is zero and the start distance is measured from
    // the card.
    const Vector2 grip = pointer.y > TransitionLineY() ? Vector2(Owner().Position()) : pointer;
    // Keeps the grabbed spot under the finger: with the button at x 100 and the finger at 110, the
    // offset is -10 and the card does not jump.
    m_dragOffset = Vector2(Owner().Position()) - grip;
    m_StartDistanceToTransitionLine = grip.y - TransitionLineY();
}

void BaseDeployButton::SnapDragToScreenPos() {
    if (!IsInputEnabled() || !Owner().IsActive())
        return;
    m_isDragging = true;
    m_dragOffset = {};
    m_StartDistanceToTransitionLine = Owner().Position().y - TransitionLineY();
    // Scale 0 hides the card, as if it had been dragged past the line already. Update carries the
    // drag on from here.
    Owner().SetLocalScale({0, 0, 1});
    ShowPlacementIndicator(true);
}

float BaseDeployButton::TransitionLineY() const {
    return CardToUnitTransitionLine ? CardToUnitTransitionLine->Owner().Position().y : 0;
}

void BaseDeployButton::UpdatePosition() {
    const Vector2 pointer = Input::PointerPosition();
    const float pastLine = pointer.y - TransitionLineY();
    // Below the line both distances are negative, so their ratio is positive. With the line at 400
    // and a grip at 100 the start distance is -300; a pointer at 250 gives -150 / -300, half size.
    // Pulling further down clamps to full size, and a start exactly on the line avoids dividing by
    // zero.
    const float shrunk = m_StartDistanceToTransitionLine == 0 ? 1 : Clamp01(pastLine / m_StartDistanceToTransitionLine);
    const float scale = pastLine > 0 ? 0 : shrunk;
    Owner().SetPosition({pointer + m_dragOffset, 0});
    Owner().SetLocalScale({scale, scale, 1});
    ShowPlacementIndicator(pastLine > 0);
    if (PlacementIndicator)
        PlacementIndicator->UpdatePosition(pointer);
}

// Asking for the state it is already in does nothing, which lets UpdatePosition call it in each
// frame. Showing needs a local player.
void BaseDeployButton::ShowPlacementIndicator(bool show) {
    if (show && !PlacementIndicator)
        PlacementIndicator = &BeginPlacement(*Player::GetLocalPlayer());
    else if (!show && PlacementIndicator)
        std::exchange(PlacementIndicator, nullptr)->Cancel();
}

void BaseDeployButton::OnLostTouch() {
    // Let go of first: placing refills the slot, which would cancel the preview in the middle of its work.
    const Ref<ICardPlacementIndicator> preview = std::exchange(PlacementIndicator, nullptr);
    // Without a preview, as after a release below the line, or with a refused placement, the card
    // goes back to the dock but stays selected.
    if (preview && preview->Place())
        OnUsed();
    ReturnToDock();
    PlaySound(m_CardReleased);
}

void BaseDeployButton::ReturnToDock() {
    // Comes before the input check, so that a button with disabled input leaves no preview on the
    // board.
    ShowPlacementIndicator(false);
    if (m_DisableInput)
        return;
    m_isDragging = false;
    Owner().SetLocalPosition({});
    Owner().SetLocalScale(Vector3(1));
}

void BaseDeployButton::OnUsed() {
    // Without input a drag is returned to the dock by the frame's update, and the selection is left alone.
    if (!IsInputEnabled())
        return;
    ReturnToDock();
    // If another button holds the selection by now, sending an empty one would take it away from
    // that button.
    if (m_IsSelected)
        SelectButton(PlayerIndex(), nullptr);
}

void BaseDeployButton::OnCardSelected(int playerIndex, UserCommandSelectCard::SelectedCard selected) {
    if (m_CardSlot == NextUnitCardSlot || !IsLocal(playerIndex))
        return;
    const bool wasSelected = m_IsSelected;
    // The result may name another slot: choosing a different card thus breaks off a drag of this
    // one below.
    ShowSelectedIndicator(selected.m_CardSlot == m_CardSlot);
    // One grab selects it twice: when the finger lands, and when it lifts or moves.
    if (!m_IsSelected)
        ReturnToDock();
    else if (!wasSelected)
        PlaySound(m_CardGrabbed);
}

void BaseDeployButton::ShowSelectedIndicator(bool show) {
    m_IsSelected = show;
    ActivateSceneObjects(SelectedIndicators, show);
}

} // namespace Stonefray
