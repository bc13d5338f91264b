#pragma once

#include <algorithm>
#include <vector>

namespace Stonefray {

/// A handful of items and currencies for a screen to show.
struct ItemSet {
    struct Item {
        int m_ItemId = 0;
        int m_ItemCount = 0;
    };

    std::vector<Item> m_Items;
    int m_Coins = 0;
    int m_Gems = 0;
    int m_XP = 0;

    void AddItem(int itemId, int count) {
        if (const auto item = std::ranges::find(m_Items, itemId, &Item::m_ItemId); item != m_Items.end())
            item->m_ItemCount += count;
        else
            m_Items.push_back({itemId, count});
    }
    bool Contains(int itemId) const { return std::ranges::count(m_Items, itemId, &Item::m_ItemId) != 0; }
};

} // namespace Stonefray
