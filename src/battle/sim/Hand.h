#pragma once

#include "data/cards/Deck.h"
#include "data/constants/Cards.h"

#include <array>
#include <span>

namespace Stonefray {

/// The four unit cards that a player can play, and the one that comes next. Draws walk the shuffled deck and skip
/// what is already on show. The deck's block cards feed the formations instead.
class Hand {
public:
    Hand(std::shared_ptr<Deck> fromDeck, fgRandom& randomSource) { SetDeck(std::move(fromDeck), randomSource); }

    /// Deals again. The cursor stays where it is, and the deck's block cards join those already held.
    void SetDeck(std::shared_ptr<Deck> fromDeck, fgRandom& randomSource);

    static constexpr int NumUnitCards() { return Constants::HandSize; }
    /// None outside the four slots, or when the deck is empty. The card changes when the slot is drawn again.
    const Deck::Card* GetUnitCard(int inSlot) const;
    const Deck::Card* GetNextUnitCard() const { return m_NextUnitCard ? &*m_NextUnitCard : nullptr; }
    /// In a slot, or next.
    bool IsUnitCardInHand(int cardId) const;
    bool IsNextUnitCard(int cardId) const { return m_NextUnitCard && m_NextUnitCard->CardId() == cardId; }

    /// Moves the next card into the slot, and returns it.
    const Deck::Card* DrawUnitCard(int slot, fgRandom& randomSource);
    /// The id of one of the deck's block cards, or of the plain block if it has none.
    int DrawBlockCard(fgRandom& randomSource) const;

    void UseTournamentLevels();
    /// A slot beyond the fourth means the next card.
    void ForceCardInSlot(int cardId, int cardLevel, int slot);
    /// Turns the whole deck into one card.
    void ForceUnitCard(int cardId, int withLevel, fgRandom& randomSource);
    /// From now on each slot draws its card of these, at level 1.
    void ForceHand(std::span<const int> cards);
    void UnforceHand() { m_forcedCards.clear(); }

private:
    using Slot = std::optional<Deck::Card>;

    void Deal(fgRandom& randomSource);
    Slot DrawUnitCard(fgRandom& randomSource);
    Slot DrawUnitCardFromDeck(fgRandom& randomSource);

    std::shared_ptr<Deck> m_SourceDeck;
    std::vector<Deck::Card> m_BlockCards;
    std::array<Slot, Constants::HandSize> m_UnitCards;
    Slot m_NextUnitCard;
    size_t m_UnitDeckIndex = 0;
    std::vector<Deck::Card> m_forcedCards;
};

} // namespace Stonefray
