#pragma once

// Player levels and the cards that they bring. The table lists one prestige cycle. Past its end the raw level keeps
// rising by the last step, while the level on display starts again from 1.

#include "data/constants/Cards.h"
#include "foundation/JsonSerializer.h"

namespace Stonefray {

class ExpTable {
public:
    struct Data {
        /// The experience at which level 1, 2 and so on starts.
        std::vector<int> player_exp_requirements;
        /// By level: the cards that reaching it unlocks.
        OrderedMap<int, std::vector<int>> card_unlocks;
        /// By level, then rarity: the cards that chests start to hold.
        OrderedMap<int, OrderedMap<int, std::vector<int>>> card_pools;
        JSON_FIELDS(player_exp_requirements, card_unlocks, card_pools);
    };

    JsonReport Load(std::string_view jsonString);
    const Data& ExpData() const { return m_ExpData; }

    /// The number of levels in one cycle.
    int PrestigeLevel() const { return static_cast<int>(m_ExpData.player_exp_requirements.size()); }
    /// The experience per level past the table.
    int AdditionalLevelXP() const;

    /// The raw level: from 1, without bound. 0 without a table.
    int GetLevelForExp(int exp) const;
    int GetCumulativeExpForLevel(int level) const;
    int GetTotalExpToNextLevel(int currentLevel) const;
    int GetCurrentLevelXP(int totalXP) const;
    int GetDisplayLevel(int forLevelRaw) const;
    int GetPrestigeLevel(int forLevelRaw) const;

    /// 0 for a card that no level unlocks.
    int GetCardUnlockAtLevel(int cardId) const;
    /// The cards of a rarity that a player's chests can hold: the pools up to and including the player's level,
    /// short of the prestige level itself.
    std::vector<int> GetCardPool(int atPlayerLevel, Constants::Rarity rarity) const;
    int GetPoolSizeForRarity(int atPlayerLevel, Constants::Rarity rarity) const;

private:
    Data m_ExpData;
};

} // namespace Stonefray
