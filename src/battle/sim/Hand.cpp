/*
 * Deals unit cards into slots, with one more waiting as the next, by going round the source deck
 * and passing over cards already in hand. Block cards sit in a list of their own and are picked at
 * random. SetDeck must come first, since unit draws read the deck it stores.
 */
#include "battle/sim/Hand.h"

#include "data/Identifiers.h"
#include "data/cards/CardDetails.h"
#include "data/constants/Cards.h"
#include "engine/core/Log.h"
#include "foundation/random/fgRandom.h"

namespace Stonefray {

void Hand::SetDeck(std::shared_ptr<Deck> fromDeck, fgRandom& randomSource) {
    m_SourceDeck = std::move(fromDeck);
    Deal(randomSource);
    for (const Deck::Card& card : m_SourceDeck->m_Cards)
        if (card.Details()->CardType() == CardDetails::CardTypeBlock)
            m_BlockCards.push_back(card);
}

const Deck::Card* Hand::GetUnitCard(int inSlot) const {
    return inSlot >= 0 && inSlot < NumUnitCards() && m_UnitCards[inSlot] ? &*m_UnitCards[inSlot] : nullptr;
}

bool Hand::IsUnitCardInHand(int cardId) const {
    return IsNextUnitCard(cardId) ||
           std::ranges::any_of(m_UnitCards, [&](const Slot& card) { return card && card->CardId() == cardId; });
}

const Deck::Card* Hand::DrawUnitCard(int slot, fgRandom& randomSource) {
    // With two forced cards, slots 0 and 1 get theirs at every draw and leave the next card alone,
    // while slot 2 takes the next card.
    m_UnitCards.at(slot) = slot < std::ssize(m_forcedCards) ? m_forcedCards[slot] : DrawUnitCard(randomSource);
    return GetUnitCard(slot);
}

int Hand::DrawBlockCard(fgRandom& randomSource) const {
    const int index = randomSource.NextInt(0, static_cast<int>(m_BlockCards.size()));
    return m_BlockCards.empty() ? Constants::NormalBlockId : m_BlockCards[index].CardId();
}

void Hand::UseTournamentLevels() {
    // The slots hold copies, so raising the deck alone would leave cards already dealt at their
    // old level.
    const auto promote = [](Deck::Card& card) { card.SetLevel(card.TournamentLevel()); };
    std::ranges::for_each(m_SourceDeck->m_Cards, promote);
    for (Slot& card : m_UnitCards)
        if (card)
            promote(*card);
    if (m_NextUnitCard)
        promote(*m_NextUnitCard);
}

// A slot past the last means the next card: with four slots, 4 sets m_NextUnitCard. A negative one
// throws.
void Hand::ForceCardInSlot(int cardId, int cardLevel, int slot) {
    const Deck::Card card(cardId, cardLevel);
    if (card.Details())
        (slot >= NumUnitCards() ? m_NextUnitCard : m_UnitCards.at(slot)) = card;
    else
        Log::Error("Invalid card ID");
}

void Hand::ForceUnitCard(int cardId, int withLevel, fgRandom& randomSource) {
    m_SourceDeck->ForceCard(cardId, withLevel);
    Deal(randomSource);
}

void Hand::ForceHand(std::span<const int> cards) {
    m_forcedCards.clear();
    for (const int cardId : cards)
        m_forcedCards.emplace_back(cardId, 1);
}

void Hand::Deal(fgRandom& randomSource) {
    for (Slot& card : m_UnitCards)
        card = DrawUnitCardFromDeck(randomSource);
    m_NextUnitCard = DrawUnitCardFromDeck(randomSource);
}

// The new next card is drawn while the old one is still in m_NextUnitCard, so the two differ if
// the deck allows it.
Hand::Slot Hand::DrawUnitCard(fgRandom& randomSource) {
    if (!m_NextUnitCard)
        m_NextUnitCard = DrawUnitCardFromDeck(randomSource);
    // The card just played is still in its slot, so it cannot come straight back.
    return std::exchange(m_NextUnitCard, DrawUnitCardFromDeck(randomSource));
}

Hand::Slot Hand::DrawUnitCardFromDeck(fgRandom& randomSource) {
    const std::vector<Deck::Card>& cards = m_SourceDeck->m_Cards;
    const auto isUnitCard = [](const Deck::Card& card) { return !Identifiers::IsBlockCardLevelId(card.CardId()); };
    // In a deck of 8 with the index at 6, the search tries 6, 7, 0 and so on. If 6 is in hand and
    // 7 is taken, the index becomes 7.
    for (size_t step = 0; step < cards.size(); ++step) {
        const Deck::Card& candidate = cards[(m_UnitDeckIndex + step) % cards.size()];
        if (isUnitCard(candidate) && !IsUnitCardInHand(candidate.CardId())) {
            ++m_UnitDeckIndex; // By one, however far the search went.
            return candidate;
        }
    }

    // Reached when all the deck's unit cards are in hand, so a duplicate is accepted.
    std::vector<Deck::Card> unitCards;
    std::ranges::copy_if(cards, std::back_inserter(unitCards), isUnitCard);
    if (!unitCards.empty())
        return unitCards[randomSource.NextUInt() % unitCards.size()];
    // A deck of blocks alone gives its first card, and an empty deck an empty slot.
    return cards.empty() ? Slot() : cards.front();
}

} // namespace Stonefray
