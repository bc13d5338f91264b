/*
 * Builds the computer opponent's deck in two steps: it chooses the cards, then gives each a level
 * near the average of the player's current deck. The choice starts from what the persona forces
 * and is filled up by type from the player's cards. Random choices all draw on the generator
 * passed in, so adding or reordering a draw changes the decks that come out of it.
 */
#include "battle/ai/AIDeck.h"

#include "battle/sim/BattleSetup.h"
#include "data/AI_Persona.h"
#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "data/constants/Cards.h"
#include "foundation/LogFile.h"
#include "foundation/random/fgRandom.h"

namespace Stonefray {
namespace {

using Cards = std::vector<CardDetails*>;

// A target, not a guarantee: a short pool gives a smaller deck.
constexpr int DeckSize = 11;
constexpr int BlockCards = 3;
constexpr int RunnerId = 1001;
/// The highest level of a common card. Rarer cards have fewer levels, and count them back from here.
constexpr int HighestLevel = 15;

// Keeps the order and any duplicates of the ids, and silently drops those without a card.
Cards CardsWithIds(const std::vector<int>& ids) {
    Cards cards;
    for (const int id : ids)
        if (CardDetails* card = GlobalConfig::Instance()->GetCardDetails(id))
            cards.push_back(card);
    return cards;
}

Cards GetAvailableCards(const LocalPlayerDetails& player) {
    Cards all, owned;
    for (const auto& [id, card] : GlobalConfig::Instance()->GetCardDetails()) {
        all.push_back(card);
        if (player.CardLevel(id) != 0)
            owned.push_back(card);
    }
    // Falls back to all cards only if the player owns none. The filter runs afterwards, so owned
    // cards that are all barred leave an empty list.
    Cards available = owned.empty() ? all : owned;
    std::erase_if(available, [](const CardDetails* card) { return !card->AllowedInDeck() || !card->Enabled(); });
    return available;
}

Cards OfType(Cards cards, Constants::CardTypes type) {
    std::erase_if(cards, [&](const CardDetails* card) { return card->CardType() != type; });
    return cards;
}

int CountOf(const Cards& cards) {
    return static_cast<int>(cards.size());
}

// Takes the pool by value, so the caller's list stays whole while drawn entries are removed to
// prevent repeats. A count of zero or less draws nothing.
void Draw(Cards& chosen, Cards pool, int count, fgRandom& random) {
    for (; count > 0 && !pool.empty(); --count) {
        const auto drawn = pool.begin() + random.NextInt(CountOf(pool));
        chosen.push_back(*drawn);
        pool.erase(drawn);
    }
}

Cards ChooseCards(const AI_Persona& persona, const LocalPlayerDetails& player, fgRandom& random) {
    if (!persona.m_ForcedDeck.empty()) {
        Cards chosen;
        // A forced deck of more than 11 cards gives a random 11 of them.
        Draw(chosen, CardsWithIds(persona.m_ForcedDeck), DeckSize, random);
        return chosen;
    }

    Cards chosen = CardsWithIds(persona.m_ForcedCards);
    Cards available = GetAvailableCards(player);
    for (CardDetails* forced : chosen)
        std::erase(available, forced);
    // Forced cards count towards their type: with two forced blocks, one more is drawn to reach
    // three.
    const auto fillUpTo = [&](Constants::CardTypes type, int count) {
        Draw(chosen, OfType(available, type), count - CountOf(OfType(chosen, type)), random);
    };
    const int spells = random.NextInt(persona.m_MagicCardsCount.m_min, persona.m_MagicCardsCount.m_max);
    fillUpTo(CardDetails::CardTypeBlock, BlockCards);
    fillUpTo(CardDetails::CardTypeMagic, spells);
    // Units come last because they take whatever room is left: 3 blocks and 2 spells leave 6
    // units.
    Draw(chosen, OfType(available, CardDetails::CardTypeUnit), DeckSize - CountOf(chosen), random);
    return chosen;
}

int GetAveragePlayerCardLevel(const LocalPlayerDetails& player) {
    const Deck& deck = player.CurrentDeck;
    int sum = 0;
    for (const Deck::Card& card : deck.m_Cards)
        sum += card.Level();
    // Rounds down, so levels that sum to 40 over 11 cards average 3.
    return deck.m_Cards.empty() ? 0 : sum / static_cast<int>(deck.m_Cards.size());
}

} // namespace

Deck GenerateDeck(const AI_Persona& persona, const LocalPlayerDetails& player, bool isSoftIntroAI, fgRandom& random) {
    const int average = GetAveragePlayerCardLevel(player);
    Deck deck;
    for (CardDetails* card : ChooseCards(persona, player, random)) {
        const int drawn =
            random.NextInt(average - persona.m_CardLevelRange.m_min, average + persona.m_CardLevelRange.m_max);
        // Shifts the level by as much as the card's own maximum falls short of 15. With a maximum
        // of 13, a drawn 9 becomes 9 + 13 - 15 = 7; a drawn 1 would become -1 and is raised to 1
        // below.
        const int level = Clamp(drawn, 1, card->MaxLevel()) + card->MaxLevel() - HighestLevel;
        deck.m_Cards.emplace_back(card, std::max(level, 1));
    }
    // Nothing replaces the removed card, so a deck of 11 that holds it once ends with 10.
    if (isSoftIntroAI) {
        LogFile::Msg("Soft AI - Removing Devil (1001)");
        std::erase_if(deck.m_Cards, [](const Deck::Card& card) { return card.CardId() == RunnerId; });
    }
    return deck;
}

} // namespace Stonefray
