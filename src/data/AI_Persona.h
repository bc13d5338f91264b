#pragma once

#include "engine/core/Asset.h"
#include "foundation/random/Ranged.h"

#include <vector>

namespace Stonefray {

struct PersonaRow;

/// Tunes one computer opponent. Ordinary matches fill one from the persona table; the default persona and those of
/// the tutorials are written as content.
class AI_Persona : public Asset {
public:
    enum class BlockStrategy { Random, BasedOnThreat };
    DESCRIBE_NESTED_ENUM(BlockStrategy, Random, BasedOnThreat);

    int m_PersonaId = 0;
    /// For the log.
    std::string m_PersonaName;
    /// Shown when a tutorial sets this persona.
    std::string m_DisplayName;
    /// 0 leaves them to the game mode.
    int m_StartingHitpoints = 0;
    /// Seconds between decisions, before a recharged formation is placed, and between unit cards.
    RangedFloat m_MoveSnoozeRange{0.1f, 1};
    RangedFloat m_BlockSnoozeRange{0.25f, 1};
    RangedFloat m_UnitSnoozeRange{0.25f, 1};
    /// The weight of the best lane, the second best and so on.
    std::vector<int> m_LanePlayChance{0};
    /// 0 for no limit.
    int m_MaxLiveUnits = 0;
    BlockStrategy m_BlockStrategy = BlockStrategy::BasedOnThreat;
    /// How far below and above the person's average its cards' levels lie: the minimum is subtracted.
    RangedInt m_CardLevelRange{-1, 1};
    RangedInt m_MagicCardsCount{0, 3};
    /// Unless empty, the deck is drawn from these alone.
    std::vector<int> m_ForcedDeck;
    /// Always in a generated deck.
    std::vector<int> m_ForcedCards;
    /// The chance that a unit is played to attack and not to defend.
    float m_UnitAggression = 0;
    /// In percent.
    int m_ChanceOfHurtTaunt = 0;
    std::vector<int> m_HurtTaunts;
    int m_ChanceOfScoreTaunt = 0;
    std::vector<int> m_ScoreTaunts;

    /// False, with an error logged and nothing changed, for a row that lacks one of its ranges.
    bool LoadFromTable(const PersonaRow& persona);

    DESCRIBE(AI_Persona, Asset, m_PersonaId, m_PersonaName, m_DisplayName, m_StartingHitpoints, m_MoveSnoozeRange,
             m_BlockSnoozeRange, m_UnitSnoozeRange, m_LanePlayChance, m_MaxLiveUnits, m_BlockStrategy, m_CardLevelRange,
             m_MagicCardsCount, m_ForcedDeck, m_ForcedCards, m_UnitAggression, m_ChanceOfHurtTaunt, m_HurtTaunts,
             m_ChanceOfScoreTaunt, m_ScoreTaunts);
    static void DescribeAttributes(auto& field) {
        for (const char* snooze : {"m_MoveSnoozeRange", "m_BlockSnoozeRange", "m_UnitSnoozeRange"})
            field(snooze).range = {0, 60};
        // A card's levels run from 1 to 15, so no offset from an average goes further.
        field("m_CardLevelRange").range = {-14, 14};
        field("m_MagicCardsCount").range = {0, 8};
        field("m_UnitAggression").range = {0, 1};
        field("m_ChanceOfHurtTaunt").range = {0, 100};
        field("m_ChanceOfScoreTaunt").range = {0, 100};
    }
};

} // namespace Stonefray
