/*
 * Flies a copy of the next card's object into the hand: BeginAnimation makes the copy and hides
 * the target button, and Update moves it, then swaps it for the button. A null m_AnimatingCard
 * means that no flight is running.
 */
#include "battle/view/input/NextCardAnimator.h"

#include "battle/view/input/UnitButton.h"
#include "engine/animation/Tweens.h"
#include "foundation/SceneObjects.h"

namespace Stonefray {

void NextCardAnimator::BeginAnimation(const Deck::Card& card, UnitButton& targetButton) {
    // It may still be growing after the last draw.
    Tweens::Complete(*m_OriginalNextCard);
    m_StartingScale = m_OriginalNextCard->LocalScale();
    m_TargetButton = &targetButton;
    m_Timer = 0;
    DeactivateSceneObject(m_TargetButton);

    SafeDestroy(m_AnimatingCard);
    m_AnimatingCard = Instantiate(m_OriginalNextCard, m_OriginalNextCard->Parent());
    if (auto* copy = m_AnimatingCard->GetComponent<UnitButton>()) {
        copy->Configure(&card);
        copy->SetForceUnavailable(true);
        // Otherwise a draw during the flight could change the card that the copy shows.
        copy->IgnoreDraws();
    }
}

void NextCardAnimator::Update() {
    if (!m_AnimatingCard)
        return;
    m_Timer += Time::Delta();
    const float seconds = Clamp01(m_AnimTime);
    // Tested before the division below, so a time of 0 ends the flight at once.
    if (m_Timer >= seconds) {
        ActivateSceneObject(m_TargetButton);
        return SafeDestroy(m_AnimatingCard);
    }
    // The slot is read in every frame, since the window can be resized.
    const float progress = std::pow(m_Timer / seconds, 3.0f);
    // The cubed progress starts slowly and speeds up: after half the time, an eighth of the way is
    // done.
    m_AnimatingCard->SetPosition(Lerp(m_OriginalNextCard->Position(), m_TargetCardSlot->Position(), progress));
    m_AnimatingCard->SetLocalScale(Lerp(m_StartingScale, m_TargetCardSlot->LocalScale(), progress));
}

} // namespace Stonefray
