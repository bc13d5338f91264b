/*
 * Puts currency, items and experience into an account and takes currency and items out again.
 * Grant sorts a text id into GrantItem, GrantCurrency or a plain inventory entry, and the amounts
 * end up in Increase, which keeps a count between 0 and MaxCount. Spend and SpendItem check the
 * balance first, because that clamp would otherwise hide a shortfall. GrantXp and GrantArenaXp
 * raise a total, then hand out what the new total unlocks.
 */
#include "server/rules/Economy.h"

#include "data/Identifiers.h"
#include "data/constants/Cards.h"
#include "data/constants/Items.h"
#include "data/constants/Match.h"
#include "data/constants/Profile.h"
#include "data/tables/ArenaTable.h"
#include "data/tables/CardTable.h"
#include "data/tables/ExpTable.h"
#include "data/tables/GameTables.h"
#include "data/tables/ItemTable.h"
#include "engine/core/Crypto.h"
#include "engine/core/Text.h"
#include "server/rules/Mine.h"
#include "server/rules/Quests.h"
#include "server/rules/Request.h"
#include "server/rules/Seasons.h"

namespace Stonefray::Server {
namespace {

using namespace Identifiers;

constexpr int StartingCoins = 100;
constexpr int StartingGems = 50;
constexpr int MaxCount = 1'000'000'000;

PublicUserProfileEquips StartingEquips() {
    constexpr int RecruitTitleId = 2201;
    constexpr int DustCloudHitEffectId = 2176;
    return {.AvatarId = Constants::DefaultAvatarId,
            .AvatarBorderId = Constants::DefaultAvatarBorderId,
            .TitleId = RecruitTitleId,
            .Arenas = {Constants::Tutorial_ArenaId},
            // The length is the number of slots.
            .Emotes = {2177, 2178, 2181, 2186, 0, 0},
            .HitEffectsId = DustCloudHitEffectId,
            .Banner = {.BannerId = Constants::DefaultBannerId}};
}

// Leaves an owned card alone: its count is its level, and writing 1 would undo its upgrades.
void UnlockCard(Account& account, int cardId) {
    if (!account.Owns(cardId))
        account.inventory[std::to_string(cardId)] = 1;
}

bool IsArena(const GameTables& tables, int itemId) {
    const ItemRow* item = tables.GetItemDetails(itemId);
    return item && item->type == ItemType_Arena;
}

} // namespace

Account NewAccount(Realm& realm, const std::string& displayName) {
    // Twenty-four digits are too many to be read as a persona's id, and the first is never a zero.
    Account account{
        .id = "5" + Crypto::RandomHex(12).substr(1), .displayName = displayName, .created = realm.store.Now()};
    account.bank = {{Constants::CoinId, StartingCoins}, {Constants::GemsId, StartingGems}};
    for (const int cardId : Constants::DefaultDeck)
        UnlockCard(account, cardId);
    // Adds no experience; the call unlocks the cards of the level at which a new player starts.
    GrantXp(account, realm.Tables(), 0);
    account.equips = StartingEquips();
    Quests::GiveFirstQuests(account, account.created);
    Seasons::KeepCurrent(account, realm.Tables(), realm.store.Now());
    // Needs the equips set above, since it grants the items it finds equipped, so that the player
    // owns what is worn.
    for (const int itemId : realm.Tables().ItemTable().AllIds())
        if (account.equips.IsItemEquipped(itemId))
            GrantItem(account, realm.Tables(), itemId, 1);
    Mine::KeepCurrent(realm, account, account.created);
    return account;
}

int LevelOf(const Account& account, const GameTables& tables) {
    return tables.ExpTable().GetLevelForExp(account.xp);
}

void Increase(int& count, std::int64_t by) {
    // The sum is made in 64 bits before it is clamped, so it does not wrap: 999,999,990 plus 50
    // gives 1,000,000,000, and 10 minus 30 gives 0.
    count = static_cast<int>(std::clamp<std::int64_t>(count + by, 0, MaxCount));
}

void GrantCurrency(Account& account, const std::string& currency, std::int64_t amount) {
    if (amount > 0)
        Increase(account.bank[currency], amount);
}

void GrantItem(Account& account, const GameTables& tables, int itemId, std::int64_t count) {
    if (count <= 0)
        return;
    // A card's own count is its level, which only an upgrade raises.
    if (IsCardLevelId(itemId))
        return UnlockCard(account, itemId);
    if (IsCardFragmentId(itemId))
        UnlockCard(account, CardFragmentIdToCardLevelId(itemId));
    // Ownership is tested before the count goes up; afterwards a new arena would already look
    // owned and would not be equipped.
    if (IsArena(tables, itemId) && !account.Owns(itemId))
        account.equips.Equip(ItemType_Arena, itemId, true);
    Increase(account.inventory[std::to_string(itemId)], count);
}

void GrantXp(Account& account, const GameTables& tables, int xp) {
    Increase(account.xp, xp);
    // Goes through all levels, not just those newly reached, which does no harm because UnlockCard
    // skips owned cards. A card enabled after the player passed its level is picked up by the next
    // grant this way.
    for (const auto& [level, cardIds] : tables.ExpTable().ExpData().card_unlocks)
        for (const int cardId : cardIds)
            if (const auto* card = tables.CardTable().GetCard(cardId);
                card && card->enabled && level <= LevelOf(account, tables))
                UnlockCard(account, cardId);
}

int GrantArenaXp(Account& account, const GameTables& tables, int xp) {
    const int before = account.arenaXp;
    Increase(account.arenaXp, xp);
    int unlockedArena = 0;
    for (const auto& [id, reward] : tables.m_ArenaProgressionTable().ArenaProgression().rewards) {
        // A reward is passed when it lies above the old total and no higher than the new one:
        // going from 90 to 110 takes those at 91 to 110. Rewards that ClaimItem has already given
        // are skipped.
        if (reward.req_xp <= before || reward.req_xp > account.arenaXp ||
            std::ranges::find(account.claimedRewards, id) != account.claimedRewards.end())
            continue;
        account.claimedRewards.push_back(id);
        Grant(account, tables, reward.item, reward.qty);
        // If one gain passes several arenas, the last in the table's order is the one returned.
        if (const int itemId = Text::ParseInt(reward.item).value_or(0); IsArena(tables, itemId))
            unlockedArena = itemId;
    }
    return unlockedArena;
}

void Grant(Account& account, const GameTables& tables, const std::string& what, std::int64_t count) {
    // Numbers are tried first, so "2177" is an item id; a text that is neither a number nor a
    // currency is counted in the inventory under its own name.
    if (const std::optional<int> itemId = Text::ParseInt(what))
        GrantItem(account, tables, *itemId, count);
    else if (IsCurrencyId(what) || what == Constants::QuestPointsId)
        GrantCurrency(account, what, count);
    else if (count > 0)
        Increase(account.inventory[what], count);
}

void Spend(Account& account, const std::string& currency, std::int64_t amount) {
    if (account.bank.ValueOr(currency) < amount)
        throw Refusal("You don't have enough " + Text::Replace(currency, "_", " ") + ".",
                      {{"currency", "INSUFFICIENT_FUNDS"}});
    // A negative amount passes the check above but changes nothing, so it cannot add money.
    if (amount > 0)
        Increase(account.bank[currency], -amount);
}

void SpendItem(Account& account, int itemId, int count, const std::string& refusal) {
    Require(account.Count(itemId) >= count, refusal);
    if (count > 0)
        Increase(account.inventory[std::to_string(itemId)], -count);
}

} // namespace Stonefray::Server
