#pragma once

#include "engine/core/Named.h"

#include <string>
#include <string_view>
#include <vector>

namespace Stonefray {

class Sprite;

/// What one reply granted or took. Entries may be zero or negative: an item spent, coins paid.
class PlayerRewardUpdate {
public:
    struct Currency {
        std::string Code;
        int Quantity = 0;

        Named<Sprite> Icon() const;
    };

    struct Item {
        int Code = 0;
        int Quantity = 0;

        /// The card's picture for a card or its fragments. Other items have display objects, not icons.
        Named<Sprite> Icon() const;
    };

    /// The chest that was opened, or 0.
    int m_ChestId = 0;
    int ArenaXP = 0;
    std::vector<Currency> m_Currencies;
    std::vector<Item> m_Items;
    int m_UnlockedArenaId = 0;
    /// The change of the rating.
    float m_SkillRating = 0;
    int m_MiningStamina = 0;

    int GetCurrencyCount(std::string_view code) const;
    /// Stops at 0, and makes a new entry only for a gain.
    void AdjustCurrency(std::string_view code, int delta);

    int GetItemCount(int itemId) const;
    /// Stops at 0, but a new entry may be negative: that holds a spent item on display until the reward has played.
    void AdjustItem(int itemId, int delta);
    void SetItemCount(int itemId, int count);
    /// The gains among the ids of a range, both ends included.
    std::vector<Item> GetItems(int idMin, int idMax) const;
};

} // namespace Stonefray
