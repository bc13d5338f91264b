#pragma once

// The one object through which the battle, the computer opponent and the screens read a card: its row of the card
// table joined to its properties asset. GlobalConfig makes and owns them, and they last as long as it does.

#include "data/constants/Cards.h"
#include "data/tables/CardTable.h"
#include "engine/core/Named.h"
#include "engine/core/Object.h"

namespace Stonefray {

class BaseAICardScript;
class CardPropertiesAsset;
class CardStatPropertiesAsset;
class Sprite;
struct UnitPlacementOptions;
namespace GameModeSections {
struct UnitModifiers;
}

class CardDetails : public Object {
public:
    struct UpgradeCost {
        int coins = 0;
        int cards = 0;
    };

    static constexpr auto CardTypeUnit = Constants::CardTypes::Unit;
    static constexpr auto CardTypeMagic = Constants::CardTypes::Magic;
    static constexpr auto CardTypeBuilding = Constants::CardTypes::Building;
    static constexpr auto CardTypeBlock = Constants::CardTypes::Block;
    static constexpr char CardStatPropertiesPath[] = "CardStats";

    /// Without properties it warns and uses the defaults.
    CardDetails(CardPropertiesAsset* properties, CardTable::CardData data);

    int Id() const { return m_data.card_id; }
    int CardFragmentId() const;
    bool Enabled() const { return m_data.enabled; }
    Constants::CardTypes CardType() const { return m_data.card_type; }
    Constants::Rarity Rarity() const { return m_data.rarity; }
    int ManaCost() const { return m_data.cost; }
    int MaxLevel() const { return m_data.max_level; }

    /// Defined in CardPropertiesAsset.h.
    const UnitPlacementOptions& PlacementOptions() const;
    /// The card's picture.
    Named<Sprite> Card() const;
    bool AllowedInDeck() const;
    BaseAICardScript* AIScript() const;

    std::string DisplayNameTerm() const { return GetDisplayNameTerm(Id()); }
    std::string DescriptionTerm() const { return GetDiscriptionTerm(Id()); }
    std::string CardTypeTextTerm() const;
    static std::string GetDisplayNameTerm(int forCardId);
    static std::string GetDiscriptionTerm(int forCardId);

    const OrderedMap<std::string, CardStat>& Stats() const { return m_data.stats; }
    bool HasStat(std::string_view statName) const { return m_data.stats.Contains(statName); }
    const CardStat* GetStat(std::string_view statName) const { return m_data.stats.Find(statName); }
    /// Zero for a stat that the card lacks.
    Fixed64 GetStatAtLevel(std::string_view statName, int atLevel) const {
        return GetStatWithDefault(statName, atLevel, 0);
    }
    Fixed64 GetStatWithDefault(std::string_view statName, int atLevel, Fixed64 defaultValue) const;
    /// These two include the running match's multiplier.
    Fixed64 GetAttackStat(std::string_view statName, int atLevel) const;
    Fixed64 GetAttackCooldownStat(std::string_view statName, int atLevel) const;
    /// The conductor hands over its mode's `units` section when a match begins. None multiplies by one.
    static void SetMatchModifiers(const std::optional<GameModeSections::UnitModifiers>& modifiers);

    /// A card that is not owned yet shows the cost from level 1.
    UpgradeCost GetUpgradeCost(int atLevel) const;
    /// None for a stat that the screens do not show.
    static CardStatPropertiesAsset* GetCardStatProperties(std::string_view statName);

private:
    Ref<CardPropertiesAsset> m_properties;
    CardTable::CardData m_data;
};

} // namespace Stonefray
