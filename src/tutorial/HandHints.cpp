/*
 * Drives the hands and markers that point a player at things, along with a few small switches for
 * hints. TutorialHandAnim owns one spawned hand and its looping tween; DragLerp starts it once
 * between two screen points, while DraggyHand starts it again when one of its ends moves.
 * TappyHand_V2 instead animates a hand already placed in a screen, driven by OnStateChanged. The
 * card markers work from Update, where they look for a card and reparent themselves onto it. A
 * drag has to end through TutorialHandAnim::Stop, because its tweens hold bare pointers to the
 * hand and its graphic.
 */
#include "tutorial/HandHints.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/MatchDetails.h"
#include "battle/sim/board/BoardCell.h"
#include "battle/sim/board/GameBoard.h"
#include "data/constants/Match.h"
#include "data/profile/StonefrayUser.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "net/MatchInstance.h"
#include "net/MatchSession.h"

namespace Stonefray {

namespace {

/// A child by index; below 0 counts from the end when `fromEnd`.
GameObject* ChildAt(GameObject* parent, int index, bool fromEnd) {
    if (!parent)
        return nullptr;
    // DraggyHand passes `fromEnd`, DragLerp does not. With 5 children, -1 becomes 4, the last
    // child, while -6 becomes -1 and fails the range check below, which gives null.
    if (fromEnd && index < 0)
        index += parent->ChildCount();
    return index >= 0 && index < parent->ChildCount() ? &parent->Child(index) : nullptr;
}

/// One end of a drag: the object itself, or one of its children by index.
GameObject* DragEnd(const Ref<GameObject>& object, bool isChild, int childIndex, bool fromEnd) {
    return isChild ? ChildAt(object.Get(), childIndex, fromEnd) : object.Get();
}

/// Where an element shows on the screen: a UI element's own place, anything else through the main camera.
Vector3 ScreenPoint(GameObject& object) {
    Vector3 point = object.Position();
    if (!object.GetComponent<RectTransform>())
        if (Camera* camera = Camera::Main())
            point = camera->WorldToScreenPoint(point);
    // Depth is dropped, so a drag from a UI element to a board cell stays in one flat plane.
    return {point.x, point.y, 0};
}

} // namespace

void TutorialHandAnim::Play(const GameObject* handTemplate, GameObject* parent, Vector3 startPos, Vector3 endPos,
                            float moveTime) {
    // One instance owns one hand at a time, so the previous hand goes before another is spawned.
    Stop();
    GameObject* hand = Instantiate(handTemplate, parent);
    if (!hand)
        return;
    m_spawnedObject = hand;
    hand->SetPosition(startPos);
    hand->SetSiblingIndex(hand->Parent() ? hand->Parent()->ChildCount() : 0);

    TweenSequence& sequence = Tweens::Sequence(*hand);
    m_loopSeconds = moveTime;
    Graphic* graphic = hand->GetComponentInChildren<Graphic>();
    // Read before the graphic is made transparent, since the fades run between 0 and the hand's
    // own opacity. A hand without a graphic skips both fades and just moves.
    const float alpha = graphic ? graphic->Alpha() : 1;
    if (graphic) {
        graphic->SetAlpha(0);
        sequence.Append(Tweens::Value(*graphic, 0.f, alpha, 0.4f, [graphic](float a) {
                            graphic->SetAlpha(a);
                        }).SetEase(Ease::InOutCubic));
        m_loopSeconds += 0.4f;
    }
    sequence.Append(Tweens::Value(*hand, startPos, endPos, moveTime, [hand](Vector3 p) {
                        hand->SetPosition(p);
                    }).SetEase(Ease::InOutCubic));
    if (graphic) {
        sequence.Append(Tweens::Value(*graphic, alpha, 0.f, 0.125f, [graphic](float a) {
                            graphic->SetAlpha(a);
                        }).SetEase(Ease::InOutCubic));
        // A move of 1 second with both fades gives 0.4 + 1 + 0.125 = 1.525 seconds; the delay set
        // below is not counted.
        m_loopSeconds += 0.125f;
    }
    sequence.SetLoops(-1, LoopType::Restart).SetDelay(0.25f);
    sequence.Play();
}

void TutorialHandAnim::Stop() {
    GameObject* hand = m_spawnedObject.Get();
    // Cleared before the checks, so a second call finds no hand and returns at once.
    m_spawnedObject = {};
    if (!hand || hand->IsDoomed())
        return;
    // The tween callbacks captured bare pointers, so the tweens on the graphic and on the hand are
    // killed before the hand is destroyed; otherwise they could write to a dead object. Inactive
    // children are searched too, as the hand may have been switched off meanwhile.
    if (Graphic* graphic = hand->GetComponentInChildren<Graphic>(Search::IncludeInactive))
        Tweens::Kill(*graphic);
    Tweens::Kill(*hand);
    Destroy(hand);
}

void EnableTappyHand::PerformStep() {
    if (TappyHand_V2* hand = Target.Get())
        hand->OnStateChanged(Enable);
}

void TappyHand_V2::Awake() {
    m_Image = Owner().GetComponentInChildren<Graphic>(Search::IncludeInactive);
}

void TappyHand_V2::OnEnable() {
    SetAlpha(0);
    if (m_State)
        AnimIn();
}

void TappyHand_V2::OnStateChanged(bool state) {
    // Stored before anything else, because OnEnable and OnFadeOutAnimComplete both decide by it.
    m_State = state;
    if (state) {
        Owner().SetActive(true);
        AnimIn();
        return;
    }
    std::vector<Tween*> out = Tweens::Of(Owner(), "AnimOut");
    // Without an "AnimOut" tween no completion would ever arrive, so the object is switched off
    // directly.
    if (out.empty()) {
        OnFadeOutAnimComplete();
        return;
    }
    for (Tween* tween : out)
        tween->OnComplete({this, &TappyHand_V2::OnFadeOutAnimComplete});
    Tweens::Restart(Owner(), "AnimOut");
}

void TappyHand_V2::AnimIn() {
    // OnEnable leaves the image transparent, so a hand that has no "AnimIn" tween must be made
    // visible here.
    if (Tweens::Of(Owner(), "AnimIn").empty())
        SetAlpha(1);
    Tweens::Restart(Owner(), "AnimIn");
}

void TappyHand_V2::SetAlpha(float alpha) {
    if (Graphic* image = m_Image.Get())
        image->SetAlpha(alpha);
}

void TappyHand_V2::OnFadeOutAnimComplete() {
    // A hand switched on again while it faded stays.
    if (!m_State)
        Owner().SetActive(false);
}

// Follows first and searches second, so a target found in this call is applied in the next one.
// Zeroing the local position each time keeps the marker on its target.
void TargetFirstAvailable::Update() {
    if (GameObject* target = m_target.Get()) {
        if (Owner().Parent() != target)
            Owner().SetParent(target, false);
        Owner().SetLocalPosition({0, 0, 0});
    }
    GameObject* container = CardContainer.Get();
    if (!container)
        return;
    if (!m_cardSlot && container->ChildCount() > 0)
        m_cardSlot = &container->Child(0);
    if (!m_target && m_cardSlot) {
        m_target = m_cardSlot;
        if (!Target.empty()) {
            // If the card has no target of that name, `m_target` stays null and the lookup is
            // repeated on the next Update.
            TutorialTarget* named = TutorialTarget::GetTargetFromObject(m_cardSlot.Get(), Target);
            m_target = named ? &named->Owner() : nullptr;
        }
    }
}

void TargetLevelupCard::Awake() {
    StonefrayUser::GetLocalUser().OnInventoryChanged.Add(this, [this](StonefrayUser&) { m_shouldReposition = true; });
}

void TargetLevelupCard::OnDestroy() {
    StonefrayUser::GetLocalUser().OnInventoryChanged.RemoveAll(this);
}

void TargetLevelupCard::Reposition(bool active) {
    if (active)
        m_shouldReposition = true;
}

// Deck order decides: when the second and fifth cards are both affordable, the second is returned.
int TargetLevelupCard::GetCardId() {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    for (int cardId : user.GetDeckCards(0))
        if (user.CanAffordCardUpgrade(cardId))
            return cardId;
    return -1;
}

void TargetLevelupCard::Update() {
    // -1 means idle, so a negative delay is raised to 0 to keep the request from being lost. With
    // a delay of 2, the calls see 2, 1 and 0, and the marker moves in the third; with 0 it moves
    // in this very call. A new request during the wait starts the count again.
    if (std::exchange(m_shouldReposition, false))
        m_framesLeft = std::max(WithFrameDelay, 0);
    if (m_framesLeft < 0)
        return;
    if (m_framesLeft-- > 0)
        return;
    MoveToCard();
}

void TargetLevelupCard::MoveToCard() {
    const int cardId = GetCardId();
    // With nothing to upgrade, the marker stays where it is.
    if (cardId == -1 || !SlotContainer)
        return;
    for (TappyHandCardIdTarget* card : SlotContainer->GetComponentsInChildren<TappyHandCardIdTarget>())
        if (card->CardId() == cardId) {
            Owner().SetParent(&card->Owner(), true);
            Owner().SetPosition(card->Owner().Position());
            return;
        }
}

void TargetLevelupInfoButton::Awake() {
    StonefrayUser::GetLocalUser().OnInventoryChanged.Add(this, [this](StonefrayUser&) { m_shouldReposition = true; });
}

void TargetLevelupInfoButton::OnDestroy() {
    StonefrayUser::GetLocalUser().OnInventoryChanged.RemoveAll(this);
}

void TargetLevelupInfoButton::Reposition(bool active) {
    if (active)
        m_shouldReposition = true;
}

void TargetLevelupInfoButton::Update() {
    if (std::exchange(m_shouldReposition, false))
        Log::Error("TargetLevelupInfoButton has no place of its own to move to");
}

void DragLerp::PerformStep() {
    if (ToCell) {
        Ref<GameBoard> board = GameBoard::Instance();
        BoardCell* cell = board ? board->GetCell(x, z) : nullptr;
        // The cell replaces whatever `Finish` held. Without a board or a cell it becomes null, and
        // the step ends in the error below instead of showing a hand.
        Finish = cell ? &cell->Owner() : nullptr;
    }
    GameObject* start = DragEnd(Start, StartIsChild, StartChildIndex, false);
    GameObject* finish = DragEnd(Finish, FinishIsChild, FinishChildIndex, false);
    if (!start || !finish || !PointerTemplate) {
        Log::Error("The dragging hand has no start, finish or template");
        return;
    }
    // Both points are taken once, here; unlike DraggyHand, this drag does not follow ends that
    // move later.
    m_handAnim.Play(PointerTemplate.Get(), TargetCanvas.Get(), ScreenPoint(*start), ScreenPoint(*finish), LerpTime);
}

bool DraggyHand::Approx(Vector3 a, Vector3 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}

void DraggyHand::OnStatechanged(bool state) {
    m_state = state;
    if (!state) {
        m_handAnim.Stop();
        return;
    }
    // The child indices are resolved only when the hand is switched on. From then on the same two
    // objects are followed, even if their siblings change order.
    m_startTransform = DragEnd(Start, StartIsChild, StartChildIndex, true);
    m_endTransform = DragEnd(Finish, FinishIsChild, FinishChildIndex, true);
    PlayBetweenEnds();
}

void DraggyHand::PlayBetweenEnds() {
    GameObject* start = m_startTransform.Get();
    GameObject* finish = m_endTransform.Get();
    if (!start || !finish || !PointerTemplate)
        return;
    // Remembered as the baseline that Update compares against. Both ends are passed on as they
    // stand, with no projection through a camera.
    m_currentStartPos = start->Position();
    m_currentEndPos = finish->Position();
    m_handAnim.Play(PointerTemplate.Get(), TargetParent.Get(), m_currentStartPos, m_currentEndPos, LerpTime);
}

void DraggyHand::Update() {
    GameObject* start = m_startTransform.Get();
    GameObject* finish = m_endTransform.Get();
    // A move of either end restarts the drag from its beginning. The comparison has a tolerance,
    // so rounding noise alone does not restart it.
    if (m_state && start && finish &&
        (!Approx(start->Position(), m_currentStartPos) || !Approx(finish->Position(), m_currentEndPos)))
        PlayBetweenEnds();
}

void TutorialWallHintBehaviour::Dismiss() {
    Owner().SetActive(false);
}

void TutorialWallHintBehaviour::Awake() {
    // The renderers are gathered once, so one added under the object later does not take part in
    // the glow.
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>()) {
        renderer->m_Color = Color{0, 0, 0, 0};
        m_Renderers.emplace_back(renderer);
    }
}

void TutorialWallHintBehaviour::Update() {
    // Each call covers a share of what remains, not a fixed amount. At 0.02 seconds a frame the
    // factor is 0.01, so a channel goes 0, 0.01, 0.0199, and slows as it nears white.
    const float factor = Time::Delta() * 0.5f;
    for (const Ref<Renderer>& renderer : m_Renderers)
        if (Renderer* r = renderer.Get())
            r->m_Color = Lerp(r->m_Color, Color{1, 1, 1, 1}, factor);
}

void DisableInTutorial::Awake() {
    const std::shared_ptr<MatchInstance> match = MatchSession::CurrentMatch();
    // Checked once, at Awake; outside a match, or before its details exist, the object is left as
    // it is.
    if (match && match->Details && match->Details->m_data.m_gameMode == Constants::GameMode_Tutorial)
        Owner().SetActive(false);
}

// Runs every frame, so a change made elsewhere is undone on the next Update. Comparing first
// avoids setting a state that already holds.
void EnableTarget::Update() {
    if (GameObject* target = Target.Get(); target && target->ActiveSelf() != Enable)
        target->SetActive(Enable);
    if (Animator* animator = TargetAnimator.Get(); animator && animator->Enabled() != Enable)
        animator->SetEnabled(Enable);
}

} // namespace Stonefray
