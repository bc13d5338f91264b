/*
 * Runs each account's mine: a grid grown from a seed, dug cell by cell for stamina and rewards
 * until it expires or the player reaches the ladder. The account stores only the size, seed,
 * expiry and dug cells, and the full map is grown from these when a request needs it. Requests
 * call KeepCurrent before they change the mine, which counts up stamina and replaces a missing or
 * expired map. Digs go into the account's record alone; the cached map in GrownMaps catches up
 * with the record on the next call of For.
 */
#include "server/rules/Mine.h"

#include "data/constants/Items.h"
#include "data/mine/MineMap.h"
#include "data/mine/PathFinder.h"
#include "data/tables/GameTable.h"
#include "data/tables/GameTables.h"
#include "data/tables/MiningTable.h"
#include "server/rules/Economy.h"
#include "server/rules/Rules.h"

#include <fmt/format.h>

namespace Stonefray::Server {
namespace {

using Content = MineMap::CellContentType;
using MapGenerator::GridNode;

constexpr std::int64_t SecondsPerHour = 3600;

bool MineIsOpen(const GameTables& tables) {
    const std::optional<MiningTable::Data>& table = tables.MiningTable().MiningData;
    return table && table->width > 0 && table->depth > 0;
}

// The reference points into the tables, so it must not outlive them. The check comes first because
// a closed mine may have no table to dereference.
const MiningTable::Data& MineTable(const GameTables& tables) {
    Require(MineIsOpen(tables), "The mine is closed.");
    return *tables.MiningTable().MiningData;
}

const GameTable::Data::Mining& MiningConfig(const GameTables& tables) {
    return tables.GameTable().GameData().mining;
}

// Grows the map from its seed, then replaces the cells that a fresh map has open with those of the
// record. The set and the array must hold the same cells, since For later extends both together.
MiningMapDetails DetailsOf(const Account::MineRecord& mine, const MiningTable::Data& table) {
    MiningMapDetails details = NewMineDetails(table, mine.width, mine.depth, mine.seed);
    details.m_MinedCells = {mine.mined.begin(), mine.mined.end()};
    details.m_MinedCellsArray = mine.mined;
    return details;
}

void StartMap(const MiningTable::Data& table, Account::MineRecord& mine, int width, int depth, int seed,
              std::int64_t now) {
    mine.width = width;
    mine.depth = depth;
    mine.seed = seed;
    // A table that gives zero or fewer hours still yields a map that lasts one hour, so a new map
    // is never expired at birth.
    mine.expiry = now + std::max(table.reset_time_hours, 1) * SecondsPerHour;
    // The list starts with the cells that a fresh map has already open. Its first entry matters
    // later: For compares it to recognise the map, and NextMineLevel starts its path there.
    mine.mined = NewMineDetails(table, mine.width, mine.depth, mine.seed).m_MinedCellsArray;
}

void StartMap(Realm& realm, Account& account, std::int64_t now) {
    const MiningTable::Data& table = MineTable(realm.Tables());
    // Never 0: that seed grows nothing but rock.
    StartMap(table, account.mine, table.width, table.depth, realm.RandomInt(1, std::numeric_limits<int>::max()), now);
}

/// Counts up whole points since the last count; a fraction carries over until the next. Full stamina waits for the
/// clock to start, so that merely looking changes nothing.
void Recharge(Account::MineRecord& mine, const GameTable::Data::Mining& config, std::int64_t now) {
    const int maximum = config.MaxStamina(mine.axe_level);
    const std::int64_t perPoint = config.stamina_recharge_time;
    if (mine.stamina >= maximum || perPoint <= 0)
        return;
    // With 60 seconds a point, a last count at 1000 and now at 1150, this gives 2 points, and the
    // clock moves to 1120, so 30 seconds carry over. A clock that went backwards gives 0 points.
    const std::int64_t points = std::max<std::int64_t>(now - mine.last_refresh, 0) / perPoint;
    // The sum is capped in 64 bits before it is narrowed, so a long absence cannot overflow the
    // int.
    mine.stamina = static_cast<int>(std::min<std::int64_t>(mine.stamina + points, maximum));
    mine.last_refresh = mine.stamina >= maximum ? now : mine.last_refresh + points * perPoint;
}

/// Below the maximum, stamina recharges from now.
void StartClockIfFull(Account::MineRecord& mine, const GameTable::Data::Mining& config, std::int64_t now) {
    // Must run before stamina is spent or the maximum raised. Afterwards stamina would be below
    // the maximum, and the next Recharge would pay out points for the time it stood full.
    if (mine.stamina >= config.MaxStamina(mine.axe_level))
        mine.last_refresh = now;
}

/// Why the cell cannot be dug, or nothing if it can.
std::optional<std::string> RefusalOf(const MineMap& map, int x, int z, int stamina) {
    Content content{};
    if (map.CanMineCell(x, z, content))
        return stamina >= map.GetRequiredStamina(content) ? std::nullopt : std::optional<std::string>("stamina");
    // From here on the dig is refused, and the content that CanMineCell filled in tells the
    // reasons apart.
    if (content == Content::OutOfBounds)
        return "wall";
    if (content == Content::Empty)
        return map.IsCellMined(x, z) ? "dug" : "empty";
    return "unreachable";
}

// Compares what the grown map was built with against the current table, pair by pair in order.
// Rewards are left out because Dig reads them from the table itself, so changing one needs no new
// map.
bool SameBlocks(const OrderedMap<int, MiningBlock>& grown, const OrderedMap<int, MiningTable::Data::Block>& table) {
    if (grown.size() != table.size())
        return false;
    auto next = grown.begin();
    for (const auto& [id, block] : table) {
        const auto& [grownId, grownBlock] = *next++;
        if (grownId != id || grownBlock.spawn_chance != block.spawn_chance ||
            grownBlock.stamina_cost != block.stamina_cost)
            return false;
    }
    return true;
}

/// A few thousand maps of a few kilobytes each.
constexpr size_t MaxGrownMaps = 4096;

} // namespace

// The map reads the details by address, so the two live together on the heap and stay put when the
// cache moves its pointers. Details come first so that they are destroyed last.
struct Mine::GrownMaps::Grown {
    MiningMapDetails details;
    MineMap map;
};

// Defined here because destroying the cached entries needs the complete Grown type.
Mine::GrownMaps::GrownMaps() = default;
Mine::GrownMaps::~GrownMaps() = default;

// Gives the player's map with the record's digs applied, growing it only if the cached one differs
// in size, seed, first cell or blocks. The reference holds only until a later call, which may drop
// this entry or empty the whole cache.
const MineMap& Mine::GrownMaps::For(const std::string& playerId, const Account::MineRecord& mine,
                                    const MiningTable::Data& table) {
    auto found = m_Maps.find(playerId);
    if (found != m_Maps.end()) {
        MiningMapDetails& details = found->second->details;
        const bool same = details.m_Width == mine.width && details.m_Depth == mine.depth &&
                          details.m_BaseSeed == mine.seed && !mine.mined.empty() &&
                          !details.m_MinedCellsArray.empty() &&
                          details.m_MinedCellsArray.front() == mine.mined.front() &&
                          SameBlocks(details.m_BlockTypes, table.block_types);
        if (same) {
            // Only the digs differ: those since, or another set after a request that was rolled back.
            std::vector<int>& dug = details.m_MinedCellsArray;
            // If the cached digs are a prefix of the record's, only the rest is added: {5, 6}
            // against {5, 6, 9} adds 9. Otherwise, as with {5, 7} against {5, 6, 9}, both forms
            // are rebuilt.
            if (dug.size() <= mine.mined.size() && std::equal(dug.begin(), dug.end(), mine.mined.begin())) {
                // The set is extended before the array, because the array's old size marks where
                // the new digs begin.
                details.m_MinedCells.insert(mine.mined.begin() + static_cast<std::ptrdiff_t>(dug.size()),
                                            mine.mined.end());
                dug.insert(dug.end(), mine.mined.begin() + static_cast<std::ptrdiff_t>(dug.size()), mine.mined.end());
            } else {
                dug = mine.mined;
                details.m_MinedCells = {dug.begin(), dug.end()};
            }
            return found->second->map;
        }
        m_Maps.erase(found);
    }
    // Emptying the cache loses no progress, since any map can be grown again from its account's
    // record.
    if (m_Maps.size() >= MaxGrownMaps)
        m_Maps.clear();
    auto grown = std::make_unique<Grown>();
    grown->details = DetailsOf(mine, table);
    // The map keeps reading the details where they are.
    grown->map.OnMapChanged(grown->details);
    ++m_Growths;
    return m_Maps.emplace(playerId, std::move(grown)).first->second->map;
}

// True means that a new map has just been started, so a caller must not apply a request that was
// meant for the old one.
bool Mine::KeepCurrent(Realm& realm, Account& account, std::int64_t now) {
    if (!MineIsOpen(realm.Tables()))
        return false;
    Account::MineRecord& mine = account.mine;
    // Seed 0 marks an account that has never had a map, which begins with full stamina.
    if (mine.seed == 0) {
        mine.stamina = MiningConfig(realm.Tables()).MaxStamina(mine.axe_level);
        mine.last_refresh = now;
    }
    Recharge(mine, MiningConfig(realm.Tables()), now);
    // A map is over from the very second of its expiry. An empty dug list also brings a new map,
    // since other code reads its first cell.
    if (mine.seed != 0 && !mine.mined.empty() && now < mine.expiry)
        return false;
    StartMap(realm, account, now);
    return true;
}

void Mine::Restart(Realm& realm, Account& account, int width, int depth, int seed, std::int64_t now) {
    Require(width >= MinimumSide && depth >= MinimumSide && width <= MaximumSide && depth <= MaximumSide,
            fmt::format("A mine is {} to {} cells each way.", MinimumSide, MaximumSide));
    Require(seed != 0, "Seed 0 grows nothing but rock.");
    // Called even though its map may be replaced at once: it gives a new account its first
    // stamina, which would be skipped once the seed is set.
    KeepCurrent(realm, account, now);
    StartMap(MineTable(realm.Tables()), account.mine, width, depth, seed, now);
}

Json Mine::MapSection(const Realm& realm, const Account& account) {
    const Account::MineRecord& mine = account.mine;
    Json blockTypes = Json::object();
    if (const std::optional<MiningTable::Data>& table = realm.Tables().MiningTable().MiningData)
        for (const auto& [id, block] : table->block_types)
            blockTypes[std::to_string(id)] = {{"spawn_chance", block.spawn_chance},
                                              {"stamina_cost", block.stamina_cost}};
    // Times are kept in seconds and sent in milliseconds.
    return {{"width", mine.width},          {"depth", mine.depth},        {"base_seed", mine.seed},
            {"expiry", mine.expiry * 1000}, {"mined_blocks", mine.mined}, {"block_types", std::move(blockTypes)}};
}

Json Mine::StateSection(const Account& account) {
    return {{"stamina", account.mine.stamina}, {"last_refresh", account.mine.last_refresh * 1000}};
}

// Digging and stamina do not count as a change of map; a new size, seed or expiry does.
bool Mine::MapChanged(const Account& before, const Account& after) {
    const auto identity = [](const Account::MineRecord& mine) {
        return std::tie(mine.width, mine.depth, mine.seed, mine.expiry);
    };
    return identity(before.mine) != identity(after.mine);
}

void Rules::Dig(Request& request) {
    const int x = request.Int("XCoordinate", std::numeric_limits<int>::min());
    const int z = request.Int("YCoordinate", std::numeric_limits<int>::min());
    Account& account = request.account;
    // The coordinates were chosen on the old map, so nothing is dug and no stamina is spent.
    if (Mine::KeepCurrent(request.realm, account, request.Now())) {
        request.scriptData["newMap"] = true;
        return;
    }
    Account::MineRecord& mine = account.mine;
    const MiningTable::Data& table = MineTable(request.Tables());
    const MineMap& map = request.realm.grownMines->For(account.id, mine, table);
    if (const std::optional<std::string> refusal = RefusalOf(map, x, z, mine.stamina)) {
        request.scriptData["digResult"] = {{"success", false}, {"reason", *refusal}};
        return;
    }
    const Content content = map.GetCellContent(x, z);
    StartClockIfFull(mine, MiningConfig(request.Tables()), request.Now());
    // RefusalOf has already found enough stamina for this content, so the result cannot fall below
    // zero.
    mine.stamina -= map.GetRequiredStamina(content);
    mine.mined.push_back(map.GetCellIndex(x, z));
    // The content's number is also the block's id in the table. A block without a reward is still
    // dug, but pays nothing.
    if (const MiningTable::Data::Block* block = table.block_types.Find(static_cast<int>(content));
        block && !block->reward.name.empty() && block->reward.amount > 0)
        Grant(account, request.Tables(), block->reward.name, block->reward.amount);
    request.scriptData["digResult"] = {{"success", true}};
}

void Rules::NextMineLevel(Request& request) {
    Account& account = request.account;
    // If the map had expired, the player gets a fresh one on the same level.
    if (Mine::KeepCurrent(request.realm, account, request.Now()))
        return;
    const MineMap& map = request.realm.grownMines->For(account.id, account.mine, MineTable(request.Tables()));
    const GridNode entry = map.CellIndexToCoords(account.mine.mined.front());
    PathFinding::PathFinderDebug debug;
    Require(PathFinding::PathFinder::GetPathToDigInCell(entry, map.LadderCell(), OpenFloor(map), debug).has_value(),
            "Dig your way to the ladder first.");
    ++account.mine.level;
    StartMap(request.realm, account, request.Now());
}

void Rules::UpgradePickaxe(Request& request) {
    const GameTable::Data::Mining& config = MiningConfig(request.Tables());
    Account::MineRecord& mine = request.account.mine;
    const int costs = static_cast<int>(config.stamina_upgrade_cost_at_level.size());
    // Also keeps the index into the costs in range: with 3 costs, levels 0 to 2 can be upgraded
    // and level 3 is refused.
    Require(mine.axe_level < costs, "Your pickaxe is as good as it gets.");
    // A request sent twice is charged once: after the upgrade to level 2, a second request for 2
    // is refused because 3 is expected.
    Require(request.Int("ToLevel", 0) == mine.axe_level + 1, "Upgrade your pickaxe one level at a time.");
    // Counted up to the old maximum first: the new one holds only from now.
    Mine::KeepCurrent(request.realm, request.account, request.Now());
    Spend(request.account, Constants::CoinId,
          config.stamina_upgrade_cost_at_level[static_cast<std::size_t>(mine.axe_level)]);
    StartClockIfFull(mine, config, request.Now());
    ++mine.axe_level;
}

} // namespace Stonefray::Server
