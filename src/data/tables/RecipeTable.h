#pragma once

#include "data/tables/DataTable.h"

namespace Stonefray {

struct RecipeRow {
    int recipe_id = 0;
    int forge_item = 0;
    /// Amounts by item id.
    OrderedMap<int, int> ingredients;
    JSON_FIELDS(recipe_id, forge_item, ingredients);

    static constexpr std::string_view TableName = "RecipeTable";
    int Id() const { return recipe_id; }
    void SetId(int id) { recipe_id = id; }
};

/// What the forge makes, and from what.
class RecipeTable : public DataTable<RecipeRow, int> {
public:
    using Row = RecipeRow;
};

} // namespace Stonefray
