#pragma once

#include <optional>
#include <vector>

namespace Stonefray {

class StonefrayUser;
struct RecipeRow;

/// A recipe of the forge, as a copy that a screen may sort and scale.
struct CraftingRecipe {
    enum class SortPriority { ColourFirst, RarityFirst };
    enum class SortOrder { Ascending, Descending };

    struct Ingredient {
        int m_ItemId = 0;
        int m_RequiredAmount = 0;
    };

    int m_RecipeId = 0;
    int m_ForgedItemId = 0;
    std::vector<Ingredient> m_Ingredients;

    CraftingRecipe() = default;
    explicit CraftingRecipe(const RecipeRow& data);

    /// Ties go by item id. An item without a colour comes before all that have one.
    void SortIngredients(SortPriority sortPriority, SortOrder sortOrder);

    /// 0 for an unknown item.
    static int GetGemRarity(int id);
    /// The first recipe that forges the item.
    static std::optional<CraftingRecipe> GetRecipeIdToCraftItem(int itemId);
    static bool CanAffordToForge(const StonefrayUser& user, const std::optional<CraftingRecipe>& recipe, int quantity);
};

} // namespace Stonefray
