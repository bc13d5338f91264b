#pragma once

#include "data/cards/Deck.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class UnitButton;

/// Flies a newly drawn card from the next card's place into a slot of the hand, whose button is hidden meanwhile.
class NextCardAnimator : public Component {
public:
    void Update() override;

    void BeginAnimation(const Deck::Card& card, UnitButton& targetButton);

private:
    Ref<GameObject> m_OriginalNextCard, m_TargetCardSlot;
    /// Up to a second.
    float m_AnimTime = 0.3f;

    Ref<GameObject> m_AnimatingCard;
    Ref<UnitButton> m_TargetButton;
    Vector3 m_StartingScale{1};
    float m_Timer = 0;

    DESCRIBE(NextCardAnimator, Component, m_OriginalNextCard, m_TargetCardSlot, m_AnimTime);
};

} // namespace Stonefray
