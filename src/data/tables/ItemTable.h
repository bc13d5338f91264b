#pragma once

#include "data/tables/DataTable.h"

namespace Stonefray {

/// Anything that a player owns by id and that is no card or chest: cosmetics, arenas, the forge's gems.
struct ItemRow {
    /// The resource paths of the item's display object.
    struct AssetValues {
        std::string bundle;
        std::string prefab;
        std::string preview_prefab;
        JSON_FIELDS(bundle, prefab, preview_prefab);
    };

    int item_id = 0;
    std::string ref_name;
    std::string type;
    int rarity = 0;
    std::vector<std::string> tags;
    AssetValues asset;
    /// For a gem, the cards that it upgrades.
    std::vector<int> cards;
    JSON_FIELDS(item_id, ref_name, type, rarity, tags, asset, cards);

    static constexpr std::string_view TableName = "ItemTable";
    int Id() const { return item_id; }
    void SetId(int id) { item_id = id; }

    bool HasTag(std::string_view tag) const { return std::ranges::count(tags, tag) != 0; }
    std::string NameTerm() const { return "ITEM_" + std::to_string(item_id) + "_NAME"; }
    std::string DescriptionTerm() const { return "ITEM_" + std::to_string(item_id) + "_DESCRIPTION"; }
};

class ItemTable : public DataTable<ItemRow, int> {
public:
    using Row = ItemRow;
};

} // namespace Stonefray
