/*
 * Answers questions about a card by combining its table row with its properties asset, and builds
 * text terms and resource names from ids. Stats come from the row by name and level; attack and
 * attack cooldown are also scaled by multipliers that all cards share. SetMatchModifiers must
 * therefore run before those two stats are read for a match, and again with none to drop the
 * scaling.
 */
#include "data/cards/CardDetails.h"

#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/cards/BaseAICardScript.h"
#include "data/cards/CardPropertiesAsset.h"
#include "data/cards/CardStatPropertiesAsset.h"
#include "data/tables/CardEconomyTable.h"
#include "data/tables/GameMode.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Stonefray {

namespace {
// The defaults of one leave a stat unchanged, which is what passing no modifiers restores.
struct MatchMultipliers {
    Fixed64 attack = 1;
    Fixed64 attackCooldown = 1;
};
} // namespace

CardDetails::CardDetails(CardPropertiesAsset* properties, CardTable::CardData data)
    : m_properties(properties), m_data(std::move(data)) {
    if (!properties) {
        Log::Warning("Card {0} is missing CardProperties. Please add Resources/Cards/{0}/CardProperties", Id());
        // The accessors dereference m_properties without a check, so it must not stay null.
        m_properties = &EngineLocal<CardPropertiesAsset>();
    }
}

int CardDetails::CardFragmentId() const {
    return Identifiers::CardLevelIdToCardFragmentId(Id());
}

const UnitPlacementOptions& CardDetails::PlacementOptions() const {
    return m_properties->m_PlacementOptions;
}

Named<Sprite> CardDetails::Card() const {
    if (m_properties->m_CardSprite.IsSet())
        return m_properties->m_CardSprite;
    return Named<Sprite>(fmt::format("Cards/{}", Id()));
}

bool CardDetails::AllowedInDeck() const {
    return m_properties->m_CanGoInDeck;
}

BaseAICardScript* CardDetails::AIScript() const {
    return m_properties->m_AIScript;
}

std::string CardDetails::CardTypeTextTerm() const {
    switch (CardType()) {
    case CardTypeUnit: return "LABEL_CARD_TYPE_TROOP";
    case CardTypeMagic: return "LABEL_CARD_TYPE_MAGIC";
    case CardTypeBuilding: return "LABEL_CARD_TYPE_BUILDING";
    case CardTypeBlock: return "LABEL_CARD_TYPE_BRICK";
    }
    // Reached by a card type outside the four cases.
    return "LABEL_CARD_TYPE_UNKNOWN";
}

std::string CardDetails::GetDisplayNameTerm(int forCardId) {
    return fmt::format("CARD_{}_NAME", forCardId);
}

std::string CardDetails::GetDiscriptionTerm(int forCardId) {
    return fmt::format("CARD_{}_DESCRIPTION", forCardId);
}

Fixed64 CardDetails::GetStatWithDefault(std::string_view statName, int atLevel, Fixed64 defaultValue) const {
    const CardStat* stat = GetStat(statName);
    // The default serves a missing stat and is also handed to AtLevel.
    return stat ? stat->AtLevel(atLevel, defaultValue) : defaultValue;
}

Fixed64 CardDetails::GetAttackStat(std::string_view statName, int atLevel) const {
    // A base of 100 with a multiplier of 1.5 gives 150; a card without the stat gives zero
    // whatever the multiplier.
    return GetStatAtLevel(statName, atLevel) * EngineLocal<MatchMultipliers>().attack;
}

Fixed64 CardDetails::GetAttackCooldownStat(std::string_view statName, int atLevel) const {
    return GetStatAtLevel(statName, atLevel) * EngineLocal<MatchMultipliers>().attackCooldown;
}

void CardDetails::SetMatchModifiers(const std::optional<GameModeSections::UnitModifiers>& modifiers) {
    // Replaces both multipliers at once, so neither carries over from the previous match.
    EngineLocal<MatchMultipliers>() =
        modifiers ? MatchMultipliers{modifiers->attack_multiplier, modifiers->attack_cooldown_multiplier}
                  : MatchMultipliers{};
}

CardDetails::UpgradeCost CardDetails::GetUpgradeCost(int atLevel) const {
    const CardEconomyTable& economy = GlobalConfig::Instance()->CardEconomyTable();
    // Level 0 is priced as level 1, for both gold and cards.
    const int level = atLevel == 0 ? 1 : atLevel;
    return {economy.UpgradeCostGold(Id(), level), economy.UpgradeCostCards(Id(), level)};
}

CardStatPropertiesAsset* CardDetails::GetCardStatProperties(std::string_view statName) {
    return Resources::Find<CardStatPropertiesAsset>(fmt::format("{}/{}", CardStatPropertiesPath, statName));
}

} // namespace Stonefray
