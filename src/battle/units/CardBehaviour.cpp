/*
 * Gives card-made objects their place, side and card, and lets them put further objects on the
 * board in their own likeness. Awake fetches the three parts that the other methods go through
 * without a check, so it must run first.
 */
#include "battle/units/CardBehaviour.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/board/GameBoard.h"
#include "engine/core/Lint.h"

namespace Stonefray {

void CardBehaviour::Awake() {
    FixedTransform = GetComponent<Stonefray::FixedTransform>();
    Team = GetComponent<TeamComponent>();
    CardDetails = GetComponent<CardDetailsComponent>();
}

// Asks the object itself rather than the fields, which Awake fills.
void CardBehaviour::Validate(Lint& lint) const {
    if (!GetComponent<Stonefray::FixedTransform>() || !GetComponent<TeamComponent>() ||
        !GetComponent<CardDetailsComponent>())
        lint.Error(*this, "this needs a FixedTransform, a TeamComponent and a CardDetailsComponent on its own object");
}

BoardCell* CardBehaviour::Cell() const {
    return GameBoard::Instance()->GetCellForPosition(Position());
}

Fixed64 CardBehaviour::AttackValue(std::string_view stat) const {
    return CardDetails->Details()->GetAttackStat(stat, CardDetails->Level());
}

// The new object takes over this one's card and side, so its stats and its allegiance follow its
// maker's. Either copy is skipped if the template lacks that component, and the caller must be
// ready for null.
GameObject* CardBehaviour::SpawnOffspring(const GameObject* original, const FixVector3& position) const {
    GameObject* offspring = GameManager::Sim()->Spawn(original, position);
    if (!offspring)
        return nullptr;
    if (auto* card = offspring->GetComponentInChildren<CardDetailsComponent>())
        card->CopyFrom(*CardDetails);
    if (auto* team = TeamComponent::Of(offspring))
        team->CopyFrom(*Team);
    return offspring;
}

void CardBehaviour::LeaveBattle() const {
    GameManager::Sim()->Destroy(&Owner());
}

} // namespace Stonefray
