/*
 * Turns a row of the recipe table into a value of its own, orders its ingredients for display and
 * compares them with a user's inventory.
 */
#include "data/CraftingRecipe.h"

#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/ItemTable.h"
#include "data/tables/RecipeTable.h"

namespace Stonefray {

CraftingRecipe::CraftingRecipe(const RecipeRow& data) : m_RecipeId(data.recipe_id), m_ForgedItemId(data.forge_item) {
    for (const auto& [itemId, amount] : data.ingredients)
        m_Ingredients.push_back({itemId, amount});
}

void CraftingRecipe::SortIngredients(SortPriority sortPriority, SortOrder sortOrder) {
    if (sortPriority == SortPriority::RarityFirst)
        std::ranges::sort(m_Ingredients, {},
                          [](const Ingredient& each) { return std::pair(GetGemRarity(each.m_ItemId), each.m_ItemId); });
    else
        std::ranges::sort(m_Ingredients, {}, [](const Ingredient& each) {
            // The id as second part of the key settles the order within one colour, which an
            // unstable sort would otherwise leave open.
            return std::pair(GlobalConfig::Instance()->GetGemColourName(each.m_ItemId), each.m_ItemId);
        });
    // Reversing the finished list turns the ties round too: within one rarity or colour the
    // highest id then comes first.
    if (sortOrder == SortOrder::Descending)
        std::ranges::reverse(m_Ingredients);
}

int CraftingRecipe::GetGemRarity(int id) {
    const ItemRow* item = GlobalConfig::Instance()->GetItemDetails(id);
    return item ? item->rarity : 0;
}

std::optional<CraftingRecipe> CraftingRecipe::GetRecipeIdToCraftItem(int itemId) {
    for (const auto& [id, row] : GlobalConfig::Instance()->RecipeTable().Table())
        if (row.forge_item == itemId)
            return CraftingRecipe(row);
    return std::nullopt;
}

bool CraftingRecipe::CanAffordToForge(const StonefrayUser& user, const std::optional<CraftingRecipe>& recipe,
                                      int quantity) {
    // No recipe means false, while a recipe without ingredients can be afforded in any quantity.
    return recipe && std::ranges::all_of(recipe->m_Ingredients, [&](const Ingredient& ingredient) {
               // Widened before multiplying, since 50,000 forgings at 50,000 apiece need
               // 2,500,000,000, more than a 32-bit int holds.
               return user.GetInventoryItemCount(ingredient.m_ItemId) >=
                      std::int64_t{quantity} * ingredient.m_RequiredAmount;
           });
}

} // namespace Stonefray
