#pragma once

#include "engine/core/Object.h"
#include "foundation/Fixed64.h"

#include <string>
#include <vector>

namespace Stonefray {

class CardDetails;
class fgRandom;

/// A card of a deck at a level. It is a small value: copy it freely.
class LevelledCard {
public:
    static constexpr char AttackStat[] = "attack";
    static constexpr char HitpointStat[] = "hit_points";

    /// The two stats that every unit and block needs; 0 at level 0 and for a card without them.
    Fixed64 Attack;
    Fixed64 HitPoints;

    LevelledCard(CardDetails* details, int level);
    LevelledCard(int cardId, int level);
    /// At the level that the local player owns.
    explicit LevelledCard(int cardId);

    /// None if the card's id is unknown; whatever needs the details then throws.
    Ref<CardDetails> Details() const { return m_Details; }
    /// 0 for a card whose id is unknown. Kept beside the details, since a battle asks for it many times a frame.
    int CardId() const { return m_CardId; }
    int FragmentId() const;
    std::string CardDisplayNameTerm() const;

    int Level() const { return m_Level; }
    void SetLevel(int level);
    /// Reads the level from the local profile again.
    void UpdateLevel();
    int TournamentLevel() const;

    /// -1 for a card that is not on the arena track.
    static int GetArenaXPRequiredForCard(int cardId);

    bool operator==(const LevelledCard& other) const {
        return m_Details.Id() == other.m_Details.Id() && m_Level == other.m_Level;
    }

private:
    void UpdateCachedValues();

    Ref<CardDetails> m_Details;
    int m_CardId = 0;
    int m_Level = 0;
};

/// The cards that a player brings to a match, in the order in which the hand draws them.
struct Deck {
    using Card = LevelledCard;

    std::vector<Card> m_Cards;

    bool IsInDeck(int cardId) const { return GetCardWithId(cardId) != nullptr; }
    const Card* GetCardWithId(int id) const;
    void Shuffle(fgRandom& randomSource);
    /// Turns every card into this one.
    void ForceCard(int cardId, int level);
};

} // namespace Stonefray
