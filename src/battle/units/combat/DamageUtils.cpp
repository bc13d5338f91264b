/*
 * Turns a card's resistance, read at the card's level, into the share that gets through.
 */
#include "battle/units/combat/DamageUtils.h"

#include "data/cards/CardDetails.h"
#include "data/cards/Deck.h"
#include "foundation/MathFixed.h"

namespace Stonefray::DamageUtils {

std::string_view GetResistStatForType(Type type) {
    switch (type) {
    case Type::Fire: return "fire_resistance";
    case Type::Ice: return "ice_resistance";
    case Type::Poison: return "poison_resistance";
    default: return {};
    }
}

Fixed64 GetResistMultiplier(Type type, const Deck::Card& card) {
    const std::string_view stat = GetResistStatForType(type);
    // A resistance of 0.25 lets 0.75 through; the clamp keeps the share between 0 and 1, so damage
    // never changes its sign.
    return stat.empty() ? 1 : 1 - MathFixed::Clamp01(card.Details()->GetStatAtLevel(stat, card.Level()));
}

} // namespace Stonefray::DamageUtils
