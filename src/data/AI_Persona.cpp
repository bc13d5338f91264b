/*
 * Copies one persona row into this asset. The check for missing ranges comes before the first
 * assignment, which is what lets a refused row leave the earlier settings whole.
 */
#include "data/AI_Persona.h"

#include "data/tables/AIPersonaTable.h"
#include "engine/core/Log.h"

namespace Stonefray {

bool AI_Persona::LoadFromTable(const PersonaRow& persona) {
    if (!persona.HasAllRanges()) {
        Log::Error("Persona {} lacks one of its ranges", persona.persona_id);
        return false;
    }
    m_DisplayName = "!AI NAME HERE!";
    m_PersonaId = persona.Id();
    m_PersonaName = persona.name;
    m_StartingHitpoints = persona.start_hp;
    // The ranges from here on are dereferenced without a further test, relying on HasAllRanges()
    // having passed.
    m_MoveSnoozeRange = {persona.move_snooze->min, persona.move_snooze->max};
    m_BlockSnoozeRange = {persona.block_snooze->min, persona.block_snooze->max};
    m_UnitSnoozeRange = {persona.unit_snooze->min, persona.unit_snooze->max};
    m_LanePlayChance = persona.lane_chance;
    m_MaxLiveUnits = persona.max_live_units;
    // The table stores the enumerator's number, 0 for Random and 1 for BasedOnThreat, so
    // reordering the enum would change what existing rows mean.
    m_BlockStrategy = static_cast<BlockStrategy>(persona.block_strategy);
    m_CardLevelRange = {persona.card_level->min, persona.card_level->max};
    m_MagicCardsCount = {persona.magic_cards->min, persona.magic_cards->max};
    m_ForcedDeck = persona.forced_deck;
    m_ForcedCards = persona.forced_cards;
    m_UnitAggression = persona.aggression;
    m_ChanceOfHurtTaunt = persona.hurt_taunt_chance;
    m_HurtTaunts = persona.hurt_taunts;
    m_ChanceOfScoreTaunt = persona.score_taunt_chance;
    m_ScoreTaunts = persona.score_taunts;
    return true;
}

} // namespace Stonefray
