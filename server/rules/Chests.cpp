/*
 * Awards chests to slots, runs their unlock timers and opens chests of every source. Each opening
 * handler first checks or takes its price, then calls Open, which grants coins, cards and fixed
 * items straight to the account. Slot chests pass through AwardSlotChest, BeginSlotChestUnlock and
 * OpenSlotChest, though the middle step can be skipped by paying for the whole wait. Times are in
 * seconds on the request's clock.
 */
#include "server/rules/Chests.h"

#include "data/Identifiers.h"
#include "data/constants/Cards.h"
#include "data/constants/Items.h"
#include "data/tables/CardTable.h"
#include "data/tables/ChestContents.h"
#include "data/tables/ChestTable.h"
#include "data/tables/ExpTable.h"
#include "data/tables/GameTable.h"
#include "data/tables/GameTables.h"
#include "server/rules/Economy.h"
#include "server/rules/Rules.h"
#include "server/storage/Account.h"

namespace Stonefray::Server {
namespace {

using Constants::Rarity;

/// The game's copy of our clock may be this far ahead. A chest that it shows as ready must not cost a gem.
constexpr int ClockToleranceSeconds = 2;
/// Few, tall stacks bring upgrades, and keep a chest quick to open.
constexpr int MaxStacksPerRarity = 3;
constexpr int CardsPerExtraStack = 3;

std::int64_t UnlockSeconds(const GameTables& tables, int chestId) {
    const ChestTable::ChestDetails* chest = tables.ChestTable().GetRow(chestId);
    // A chest that is not in the table has no wait. The widening comes before the multiplication,
    // which therefore cannot overflow an int.
    return chest ? std::int64_t{chest->time_minutes} * 60 : 0;
}

/// Gives the number dealt, which is 0 if the pool has no card of that rarity.
int DealCards(Request& request, int chestId, Rarity rarity, int count) {
    const GameTables& tables = request.Tables();
    // A copy, as it is filtered and shuffled below. The player's level decides which cards are in
    // it.
    std::vector<int> pool = tables.ExpTable().GetCardPool(LevelOf(request.account, tables), rarity);
    std::erase_if(pool, [&](int cardId) {
        const CardTable::CardData* card = tables.CardTable().GetCard(cardId);
        return !card || !card->enabled;
    });
    if (pool.empty())
        return 0;

    // The tutorial goes on to upgrade a card, so its chest is the same for everyone.
    const bool random = chestId != Constants::TutorialChestId;
    if (random)
        request.realm.Shuffle(pool);
    // One card makes 1 stack, three make 2, and six or more make 3. A pool of two cards holds it
    // to 2, so that each stack has a card of its own.
    const int stacks = std::min({1 + count / CardsPerExtraStack, MaxStacksPerRarity, static_cast<int>(pool.size())});
    for (int dealt = 0; dealt < count; ++dealt) {
        // The first cards go one to each stack, so none stays empty, and the rest fall at random.
        // The tutorial chest deals in turn instead: 7 cards in 3 stacks give 3, 2 and 2.
        const int stack = random && dealt >= stacks ? request.realm.RandomInt(0, stacks - 1) : dealt % stacks;
        GrantItem(request.account, tables, Identifiers::CardLevelIdToCardFragmentId(pool[stack]), 1);
    }
    return count;
}

void Open(Request& request, int chestId) {
    const ChestContents contents = request.Tables().GetChestContents(chestId);
    const int level = LevelOf(request.account, request.Tables());
    const ChestContents::LeveledRange::Value coins = contents.CurrencyRewardRange(Constants::CoinId, level);
    GrantCurrency(request.account, Constants::CoinId, request.realm.RandomInt(coins.min, coins.max));

    int cardsLeft = contents.TotalCardCount(level);
    // Rarest first, each taking from what is left, with common cards filling the remainder. Of 10
    // cards, 1 legendary, 1 exotic and 3 rare leave 5 common. If the pool has no legendary,
    // DealCards gives 0 and 6 are common. The cap at cardsLeft keeps the remainder from going
    // negative.
    for (const Rarity rarity : {Rarity::Legendary, Rarity::Exotic, Rarity::Rare}) {
        const bool extra = request.realm.RandomChance(contents.ChanceExtraCardOfRarity(level, rarity));
        cardsLeft -=
            DealCards(request, chestId, rarity, std::min(contents.MinCardsOfRarity(level, rarity) + extra, cardsLeft));
    }
    DealCards(request, chestId, Rarity::Common, cardsLeft);
    // The rough gems that the forge cuts, as the chest's preview lists them.
    for (const auto& [itemId, amount] : contents.FixedItems())
        if (amount > 0)
            GrantItem(request.account, request.Tables(), itemId, amount);
    request.scriptData["chestReward"]["chest_id"] = chestId;
}

int RequireFilledSlot(const Request& request) {
    const int slot = request.Int("SlotIndex", 0, Constants::NumChestSlots - 1);
    Require(request.account.slotChests.Contains(slot), "There is no chest in that slot.");
    return slot;
}

std::int64_t SecondsLeft(const Account::SlotChest& chest, std::int64_t now) {
    // An opening_time of 0 means that the unlock has not begun, so the full wait is left.
    // Otherwise it is the moment the chest is ready: at 4600, the result reaches 0 at 4598 and is
    // negative later.
    return chest.opening_time == 0 ? chest.total_opening_time : chest.opening_time - now - ClockToleranceSeconds;
}

} // namespace

bool AwardSlotChest(Account& account, const GameTables& tables, int chestId) {
    // Takes the lowest empty slot. If all are full, or the table lacks the chest, the account
    // stays unchanged and the result is false.
    for (int slot = 0; slot < Constants::NumChestSlots && tables.ChestTable().GetRow(chestId); ++slot) {
        if (!account.slotChests.Contains(slot)) {
            // The wait is copied from the table at this point, and the unlock later runs by the
            // copy.
            account.slotChests.Set(slot, {.chest_id = chestId, .total_opening_time = UnlockSeconds(tables, chestId)});
            return true;
        }
    }
    return false;
}

void Rules::BeginSlotChestUnlock(Request& request) {
    Account::SlotChest& chest = request.account.slotChests.At(RequireFilledSlot(request));
    Require(chest.opening_time == 0, "That chest is already unlocking.");
    // Chests that are ready but still unopened do not count, so they never block the next unlock.
    const auto unlocking = std::ranges::count_if(request.account.slotChests, [&](const auto& slot) {
        return slot.second.opening_time != 0 && SecondsLeft(slot.second, request.Now()) > 0;
    });
    // A limit of 0 or less in the table still allows one chest at a time.
    Require(unlocking < std::max(request.Tables().GameTable().GameData().chest_opening_limit, 1),
            "Another chest is already unlocking.");
    chest.opening_time = request.Now() + chest.total_opening_time;
}

void Rules::OpenSlotChest(Request& request) {
    const int slot = RequireFilledSlot(request);
    // A copy, because the slot is emptied before Open needs the chest's id. Payment comes first,
    // so a player who cannot pay keeps the chest.
    const Account::SlotChest chest = request.account.slotChests.At(slot);
    const auto secondsLeft = static_cast<double>(SecondsLeft(chest, request.Now()));
    Spend(request.account, Constants::GemsId, request.Tables().ChestTable().CostToOpenNow(chest.chest_id, secondsLeft));
    request.account.slotChests.Remove(slot);
    Open(request, chest.chest_id);
}

void Rules::OpenRewardChest(Request& request) {
    Account& account = request.account;
    Require(account.rewardChestStartTime <= request.Now() + ClockToleranceSeconds, "That chest is not ready yet.");
    SpendItem(account, Constants::ManaBlockInventoryId,
              request.Tables().GameTable().GameData().special_brick_chest_progression, "You need more mana blocks.");
    // The next wait runs from this opening and not from when the chest became ready, so idle time
    // does not save up further chests.
    account.rewardChestStartTime = request.Now() + UnlockSeconds(request.Tables(), Constants::RewardChestId);
    Open(request, Constants::RewardChestId);
}

void Rules::OpenQuestChest(Request& request) {
    Spend(request.account, Constants::QuestPointsId, Constants::RequiredQuestPointsForChest);
    Open(request, Constants::QuestChestId);
}

void Rules::OpenInventoryChest(Request& request) {
    // The range keeps a request from naming some other inventory item, such as a card, and having
    // it spent as a chest.
    const int chestId = request.Int("ChestId", Identifiers::ChestId_Begin, Identifiers::ChestId_End);
    SpendItem(request.account, chestId, 1, "You don't have that chest.");
    Open(request, chestId);
}

} // namespace Stonefray::Server
