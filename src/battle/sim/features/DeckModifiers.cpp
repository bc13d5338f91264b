/*
 * Rewrites the deck and hands of a player who joins, by the configured deck rules; without such
 * rules or a hand, the player is left as is.
 */
#include "battle/sim/features/DeckModifiers.h"

#include "battle/sim/BattleSetup.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Hand.h"
#include "battle/sim/Player.h"
#include "data/cards/Deck.h"

namespace Stonefray {
namespace {

/// At this device's levels for both sides. Commands carry their own level, so the devices need not agree.
Deck DeckOf(const std::vector<int>& cardIds, const LocalPlayerDetails& levels) {
    Deck deck;
    // A level below 1 is raised to 1, and an id without card details is left out, so the deck can
    // be shorter than the list.
    for (const int cardId : cardIds)
        if (const Deck::Card card(cardId, std::max(1, levels.CardLevel(cardId))); card.Details())
            deck.m_Cards.push_back(card);
    return deck;
}

} // namespace

void DeckModifiers::Init(Simulation& sim) {
    GameManager::OnPlayerAddedToGame.Add(this, &DeckModifiers::OnPlayerAdded);
}

void DeckModifiers::OnPlayerAdded(Player& player) {
    const auto& rules = GameManager::FeatureConfig().deck;
    if (!rules || !player.CurrentHand)
        return;
    if (!rules->forced_cards.empty()) {
        *player.CurrentDeck = DeckOf(rules->forced_cards, GameManager::Instance()->Setup()->LocalPlayer);
        player.ChangeHands([&](Hand& hand, fgRandom& random) { hand.SetDeck(player.CurrentDeck, random); });
    }
    // Comes after the forced deck, so that it works on hands that already hold it.
    if (rules->tournament_level)
        player.ChangeHands([](Hand& hand, fgRandom&) { hand.UseTournamentLevels(); });
}

} // namespace Stonefray
