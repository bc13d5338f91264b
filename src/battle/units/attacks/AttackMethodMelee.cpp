#include "battle/units/attacks/AttackMethodMelee.h"

#include "battle/units/blocks/Block.h"
#include "data/GlobalConfig.h"
#include "data/cards/Deck.h"
#include "data/tables/CardTable.h"
#include "engine/core/Lint.h"

namespace Stonefray {

bool AttackMethodMelee::PerformAttack(GameObject* target, const SimulationTick& tick) {
    HealthComponent* health = HealthComponent::Of(target);
    if (health)
        health->Damage(&Owner(), DamageAgainst(*health), DamageUtils::Type::Generic, DamageFlags);
    return health != nullptr;
}

void AttackMethodMeleeFixedBlockHits::Validate(Lint& lint) const {
    AttackMethodMelee::Validate(lint);
    if (m_NumberOfHits < 1)
        return lint.Error(*this, "NumberOfHits must be at least 1");
    // A blow takes the block's health divided by the hits, rounded down as every share in the battle is, so a number
    // that does not divide a block's health leaves a sliver that takes one blow more.
    GlobalConfig& config = GlobalConfig::WithShippedTables();
    for (const auto& [id, row] : config.CardTable().Cards()) {
        CardDetails* details = config.GetAnyCardDetails(id);
        if (row.card_type != CardDetails::CardTypeBlock || !details)
            continue;
        for (int level = 1; level <= details->MaxLevel(); ++level) {
            const Fixed64 health = Deck::Card(details, level).HitPoints;
            if (health / m_NumberOfHits * m_NumberOfHits == health)
                continue;
            return lint.Error(*this, fmt::format("NumberOfHits: {} does not divide the health of block {} at level {} "
                                                 "({}), which then takes {} blows: pick a number that divides every "
                                                 "block's health at every level",
                                                 m_NumberOfHits, id, level, health.ToFloat(), m_NumberOfHits + 1));
        }
    }
}

Fixed64 AttackMethodMeleeFixedBlockHits::DamageAgainst(const HealthComponent& target) const {
    return target.GetComponent<Block>() ? target.MaxHitPoints / m_NumberOfHits : Attack();
}

} // namespace Stonefray
