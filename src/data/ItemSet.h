#pragma once

#include <algorithm>
#include <vector>

namespace Stonefray {

/// Counts of items by id, in the order in which they were first added, with the coins, gems and experience that a
/// screen shows beside them.
struct ItemSet {
    struct Item {
        int m_ItemId = 0;
        int m_ItemCount = 0;
    };

    std::vector<Item> m_Items;
    int m_Coins = 0;
    int m_Gems = 0;
    int m_XP = 0;

    /// Adds to the item's entry, or makes one at the end.
    void AddItem(int itemId, int count) {
        if (Item* existing = Find(itemId))
            existing->m_ItemCount += count;
        else
            m_Items.push_back({itemId, count});
    }

    /// Whatever its count.
    bool Contains(int itemId) const { return std::ranges::find(m_Items, itemId, &Item::m_ItemId) != m_Items.end(); }

private:
    Item* Find(int itemId) {
        const auto found = std::ranges::find(m_Items, itemId, &Item::m_ItemId);
        return found == m_Items.end() ? nullptr : &*found;
    }
};

} // namespace Stonefray
