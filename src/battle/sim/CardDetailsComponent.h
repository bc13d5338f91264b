#pragma once

#include "data/cards/CardDetails.h"
#include "data/cards/Deck.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

/// The card that a unit, block or spell came from, and so where it reads its numbers.
class CardDetailsComponent : public Component {
public:
    /// Set by whoever spawns the object. The accessors throw before that.
    std::optional<Deck::Card> m_Card;

    const Deck::Card& Card() const { return m_Card.value(); }
    int Level() const { return Card().Level(); }
    int Id() const { return Card().CardId(); }
    Ref<CardDetails> Details() const { return Card().Details(); }
    /// A stat at the card's level.
    Fixed64 Stat(std::string_view name, Fixed64 fallback = 0) const {
        return Details()->GetStatWithDefault(name, Level(), fallback);
    }

    void CopyFrom(const CardDetailsComponent& other) { m_Card = other.m_Card; }

    DESCRIBE(CardDetailsComponent, Component);
};

} // namespace Stonefray
