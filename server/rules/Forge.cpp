/*
 * Turns items into others at the forge and hands out arena track rewards on request. ForgeItem
 * finds its recipe through RequireRecipe, takes the ingredients with SpendItem and then grants the
 * result. ClaimItem checks the experience needed and the account's claimedRewards before it
 * grants.
 */
#include "data/Identifiers.h"
#include "data/tables/ArenaTable.h"
#include "data/tables/GameTables.h"
#include "data/tables/RecipeTable.h"
#include "server/rules/Economy.h"
#include "server/rules/Rules.h"
#include "server/storage/Account.h"

namespace Stonefray::Server {
namespace {

/// The forge's quantity buttons stop here, so a larger figure is no player's.
constexpr int MaxForgeQuantity = 99;
constexpr int FirstRecipeId = 3000;

const RecipeRow& RequireRecipe(const Request& request) {
    const int recipeId = request.Int("RecipeId", FirstRecipeId, Identifiers::ItemId_End);
    const RecipeRow* recipe = request.Tables().RecipeTable().GetRow(recipeId);
    // A recipe without ingredients would cost nothing, so it counts as missing.
    Require(recipe && !recipe->ingredients.empty(), "The forge has no such recipe.");
    return *recipe;
}

} // namespace

void Rules::ForgeItem(Request& request) {
    const RecipeRow& recipe = RequireRecipe(request);
    const int quantity = request.Int("RecipeQuantity", 1, MaxForgeQuantity);
    for (const auto& [itemId, amount] : recipe.ingredients) {
        // Three forgings at 40 each need 120. The product is made in 64 bits and capped to fit an
        // int; the cap lies above the highest count that Increase allows, so a capped need is
        // refused rather than underpaid.
        const std::int64_t needed = std::int64_t{quantity} * std::max(amount, 0);
        SpendItem(request.account, itemId, static_cast<int>(std::min<std::int64_t>(needed, INT32_MAX)),
                  "You don't have enough to forge that.");
    }
    GrantItem(request.account, request.Tables(), recipe.forge_item, quantity);
}

void Rules::ClaimItem(Request& request) {
    const int rewardId = request.Int("ItemId");
    const auto& rewards = request.Tables().m_ArenaProgressionTable().ArenaProgression().rewards;
    const ArenaProgressionTable::Reward* reward = rewards.Find(rewardId);
    Require(reward, "There is no such reward.");
    Require(request.account.arenaXp >= reward->req_xp, "You have not reached that reward yet.");
    // GrantArenaXp fills the same list, so a reward it gave in passing cannot be claimed again
    // here.
    Require(std::ranges::find(request.account.claimedRewards, rewardId) == request.account.claimedRewards.end(),
            "You already have that reward.");
    request.account.claimedRewards.push_back(rewardId);
    Grant(request.account, request.Tables(), reward->item, reward->qty);
}

} // namespace Stonefray::Server
