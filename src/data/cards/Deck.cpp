/*
 * Keeps a card's details, id and level together with the two stats derived from them, and finds,
 * shuffles and replaces such cards in a deck. The constructors that take an id look up its details
 * and end in the one that takes details. That one and SetLevel both refresh the cached stats, so a
 * level change has to go through SetLevel.
 */
#include "data/cards/Deck.h"

#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "data/constants/Cards.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/ArenaTable.h"
#include "engine/core/Log.h"
#include "foundation/random/fgRandom.h"

namespace Stonefray {

LevelledCard::LevelledCard(CardDetails* details, int level)
    : m_Details(details), m_CardId(details ? details->Id() : 0), m_Level(level) {
    UpdateCachedValues();
}

LevelledCard::LevelledCard(int cardId, int level)
    : LevelledCard(GlobalConfig::Instance()->GetAnyCardDetails(cardId), level) {}

LevelledCard::LevelledCard(int cardId) : LevelledCard(cardId, StonefrayUser::GetLocalUser().GetCardLevel(cardId)) {}

int LevelledCard::FragmentId() const {
    return m_Details->CardFragmentId();
}

std::string LevelledCard::CardDisplayNameTerm() const {
    return m_Details->DisplayNameTerm();
}

void LevelledCard::SetLevel(int level) {
    m_Level = level;
    UpdateCachedValues();
}

void LevelledCard::UpdateLevel() {
    SetLevel(StonefrayUser::GetLocalUser().GetCardLevel(CardId()));
}

void LevelledCard::UpdateCachedValues() {
    if (m_Level == 0 || !m_Details)
        return;
    // The current value is passed as the fallback, so a stat that the card lacks stays as it was.
    Attack = m_Details->GetStatWithDefault(AttackStat, m_Level, Attack);
    HitPoints = m_Details->GetStatWithDefault(HitpointStat, m_Level, HitPoints);
}

int LevelledCard::TournamentLevel() const {
    switch (m_Details->Rarity()) {
    case Constants::Rarity::Common: return 9;
    case Constants::Rarity::Rare: return 7;
    case Constants::Rarity::Exotic: return 4;
    // Legendary cards land here too.
    default: return 1;
    }
}

int LevelledCard::GetArenaXPRequiredForCard(int cardId) {
    // Rewards name their items as text, so the id is compared in that form. If a card is listed
    // more than once, the first entry met decides.
    for (const auto& [id, reward] : GlobalConfig::Instance()->m_ArenaProgressionTable().ArenaProgression().rewards)
        if (reward.item == std::to_string(cardId))
            return reward.req_xp;
    return -1;
}

// The pointer refers into m_Cards: adding or removing cards can invalidate it, and a shuffle can
// put another card behind it. Of duplicates, the first is found.
const Deck::Card* Deck::GetCardWithId(int id) const {
    const auto card = std::ranges::find(m_Cards, id, &Card::CardId);
    return card == m_Cards.end() ? nullptr : &*card;
}

void Deck::Shuffle(fgRandom& randomSource) {
    // Each pass settles the last open place with a card drawn from those still open, itself
    // included. Eight cards take seven draws, filling index 7 first and index 1 last. Another
    // number or order of draws would give a different deck from the same random state.
    for (int count = static_cast<int>(m_Cards.size()); count > 1; --count) {
        const int drawn = randomSource.NextInt(count);
        std::swap(m_Cards[drawn], m_Cards[count - 1]);
    }
}

void Deck::ForceCard(int cardId, int level) {
    // The deck keeps its size, and an unknown id leaves its cards untouched.
    if (CardDetails* details = GlobalConfig::Instance()->GetCardDetails(cardId))
        std::ranges::fill(m_Cards, Card(details, level));
    else
        Log::Error("Invalid CardId: {}", cardId);
}

} // namespace Stonefray
