/*
 * Plays the mine through a test client against a real server and keeps the game's own picture of
 * the same map beside it, so that the two can be compared. The login reply in `start` brings the
 * map, `ReadMap` loads it into `details` and `map`, and `Dig` asks the server to judge a cell. A
 * test that digs on must record its successes in `details`, because `map` is loaded once and later
 * answers rest on those marks. Time passes by moving the server's clock, not by waiting. The last
 * test leaves out the client and hands messages straight to the server's session code in this
 * process.
 */
#include "support/TestServer.h"

#include "data/mine/MineMap.h"
#include "data/mine/MineMapText.h"
#include "data/mine/PathFinder.h"
#include "platform/LocalServer.h"
#include "server/Sessions.h"
#include "server/rules/Mine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

namespace Stonefray {
namespace {

using Content = MineMap::CellContentType;
using MapGenerator::GridNode;

// The shipped tables: a map of 60 x 200, stamina 20 at first and a point every 300 s, the first upgrade 300 coins.
constexpr int FullStamina = 20;
constexpr int SecondsPerPoint = 300;
constexpr int FirstUpgradeCost = 300;

// Runs the developers' program that lies beside this test's own executable and returns what it
// prints. If the pipe can't be opened, the result is an empty string, which then fails the
// caller's comparison.
std::string RunDevMine(int seed, int width, int depth) {
    const auto dev = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "stonefray-dev";
    const std::string command = fmt::format("{} mine --seed {} --size {}x{}", dev.string(), seed, width, depth);
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::array<char, 4096> buffer{};
    // `fgets` stops at a line's end or after 4095 characters, so a longer line arrives in pieces,
    // which the appending joins again.
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get()))
        output += buffer.data();
    return output;
}

class MineRules : public testing::Test {
protected:
    /// The game's own picture of the map, from the section that the login brought.
    void ReadMap(const Json& section) {
        details.Update(section);
        map.OnMapChanged(details);
    }
    // The grid's z travels as `YCoordinate`.
    Json Dig(GridNode cell) { return player.Do("Dig", {{"XCoordinate", cell.x}, {"YCoordinate", cell.z}}); }
    // True only for a soft error that also carries a message; a hard error or a silent one doesn't
    // count as a refusal.
    bool IsRefused(std::string_view eventKey, const Json& attributes = Json::object()) {
        const BackendResponse response = player.SendEvent(eventKey, attributes);
        return response.HasErrors() && response.Errors()["code"] == Protocol::SoftErrorCode &&
               !response.Errors().value("message", "").empty();
    }
    // Logs in again for the figure, so it includes what has recharged by the server's present
    // clock.
    int Stamina() { return player.LogIn()["playerMiningState"]["stamina"]; }
    // The entry is the first mined cell. Cells are numbered row by row, so 90 on a map 60 wide is
    // x 30, z 1.
    GridNode Entry() const { return map.CellIndexToCoords(details.m_MinedCellsArray.front()); }

    /// Digs as the game would, recording each success; waits for stamina when it runs out.
    void DigAlong(const std::vector<GridNode>& cells) {
        for (const GridNode cell : cells) {
            if (map.GetCellContent(cell.x, cell.z) == Content::Empty)
                continue;
            // A failed `ASSERT_` leaves this function alone, which is why it returns nothing; the
            // calling test goes on.
            ASSERT_TRUE(map.CanMineCell(cell.x, cell.z));
            Json reply = Dig(cell);
            // A successful dig need not give a reason, hence the empty default.
            if (reply["digResult"].value("reason", "") == "stamina") {
                // 20 points at 300 s each make 6000 s, enough to refill even from nothing, so the
                // second try can't fail for stamina.
                server.Admin({"clock", std::to_string(FullStamina * SecondsPerPoint)});
                reply = Dig(cell);
            }
            ASSERT_EQ(reply["digResult"]["success"], true) << cell.x << "," << cell.z << reply.dump();
            ASSERT_FALSE(reply.contains("playerMiningMap"));
            // Without this mark the game's map would still think the cell solid, and the next cell
            // on the way might not be offered.
            details.MarkMined(cell.x, cell.z);
        }
    }

    /// Digs the game's way to the ladder: the shortest way through everything that is not rock.
    void DigToTheLadder() {
        // Shows the mine to the path finder with rock as the one obstacle: blocks that can be dug
        // count as passable, since `DigAlong` will open them.
        class NotRock final : public MapGenerator::IMapView {
        public:
            explicit NotRock(const MineMap& map) : m_Map(map) {}
            int Width() const override { return m_Map.WidthCells(); }
            int Depth() const override { return m_Map.DepthCells(); }
            bool IsCellOccupiedFast(int x, int z) const override {
                return m_Map.GetCellContent(x, z) == Content::OutOfBounds;
            }
            // The view is read-only, so a change asked of it is dropped.
            void SetCellOccupiedFast(int, int, bool) override {}

        private:
            const MineMap& m_Map;
        };
        PathFinding::PathFinderDebug debug;
        const auto way = PathFinding::PathFinder::GetPathToDigInCell(Entry(), map.LadderCell(), NotRock(map), debug);
        ASSERT_TRUE(way);
        DigAlong(*way);
    }

    // The order of these members matters: the client needs the running server, and `start` needs
    // the client. Each test gets a new fixture, and with it a new server and player.
    TestServer server;
    TestClient player{server};
    Json start = player.LogIn();
    MiningMapDetails details;
    MineMap map;
};

TEST_F(MineRules, TheGamesMapTheServersAndTheDevelopersAgreeCellForCell) {
    const Json& section = start["playerMiningMap"];
    ASSERT_TRUE(section.is_object());
    EXPECT_NE(section["base_seed"], 0);
    EXPECT_EQ(section["mined_blocks"], Json::array({30 + 60}));
    std::vector<std::string> keys;
    for (const auto& [key, block] : section["block_types"].items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    ReadMap(section);
    EXPECT_EQ(start["playerMiningState"]["stamina"], FullStamina);

    // The program gets nothing but the seed and the size, so equal text means that it grew the
    // same map from them.
    const std::string printed = RunDevMine(map.MapSeed(), map.WidthCells(), map.DepthCells());
    EXPECT_EQ(printed, MineMapText::Draw(map) + MineMapText::Counts(map) + "\n");

    // The server judges every cell of the first rows as the game does: each that the game offers is dug, each that
    // it would not offer is refused.
    for (int z = 0; z < 6; ++z)
        for (int x = 0; x < map.WidthCells(); ++x) {
            Content content{};
            // Asked before the dig, because a success changes the answer for this cell and its
            // neighbours.
            const bool offered = map.CanMineCell(x, z, content);
            // Refilling before an offered block that costs more than is left keeps a lack of
            // stamina from passing for a disagreement about the map. Cells that aren't offered
            // skip the extra login.
            if (offered && map.GetRequiredStamina(content) > Stamina())
                server.Admin({"clock", std::to_string(FullStamina * SecondsPerPoint)});
            const Json reply = Dig({x, z});
            ASSERT_EQ(reply["digResult"]["success"], offered) << x << "," << z << reply.dump();
            if (offered)
                details.MarkMined(x, z);
        }
}

TEST_F(MineRules, ADigCostsItsStaminaPaysItsRewardAndTheMapIsNotSentAgain) {
    ReadMap(start["playerMiningMap"]);
    // A block beside open floor: the entry's neighbours may all be floor or rock, so the whole map is searched.
    std::optional<GridNode> target;
    for (int z = 0; z < map.DepthCells() && !target; ++z)
        for (int x = 0; x < map.WidthCells() && !target; ++x)
            if (map.CanMineCell(x, z))
                target = GridNode{x, z};
    ASSERT_TRUE(target);
    const Content content = map.GetCellContent(target->x, target->z);
    const Json reply = Dig(*target);
    EXPECT_EQ(reply["digResult"]["success"], true);
    EXPECT_FALSE(reply.contains("playerMiningMap"));
    EXPECT_EQ(reply["playerMiningState"]["stamina"], FullStamina - map.GetRequiredStamina(content));
    // Dirt and gold pay coins; the others pay something else, which arrives as well.
    EXPECT_TRUE(reply.contains("bankUpdate") || reply.contains("inventoryUpdate")) << reply.dump();

    // A new login brings the dig back, after the entry.
    const Json again = player.LogIn()["playerMiningMap"]["mined_blocks"];
    // This dig was never marked in `details`, so its front is still the entry. The server lists
    // the cells in the order they were opened.
    EXPECT_EQ(again, Json::array({details.m_MinedCellsArray.front(), map.GetCellIndex(target->x, target->z)}));
}

TEST_F(MineRules, RefusedDigsSayWhyAndCostNothing) {
    ReadMap(start["playerMiningMap"]);
    const GridNode entry = Entry();
    // `wall` will be a rock cell, `shut` a block that could be dug but that the game doesn't offer
    // yet.
    std::optional<GridNode> wall, shut;
    for (int z = 0; z < map.DepthCells() && !(wall && shut); ++z)
        for (int x = 0; x < map.WidthCells(); ++x) {
            const Content content = map.GetCellContent(x, z);
            if (content == Content::OutOfBounds && !wall)
                wall = GridNode{x, z};
            else if (content != Content::Empty && content != Content::OutOfBounds && !map.CanMineCell(x, z) && !shut)
                shut = GridNode{x, z};
        }
    ASSERT_TRUE(wall && shut);
    // Cells off the map count as wall too: rows run from 0 to depth - 1, so on a map 200 deep row
    // 200 is the first one outside.
    const std::pair<GridNode, const char*> cases[] = {
        {*wall, "wall"}, {{-1, 0}, "wall"}, {{0, map.DepthCells()}, "wall"}, {entry, "dug"}, {*shut, "unreachable"},
    };
    for (const auto& [cell, reason] : cases) {
        const Json reply = Dig(cell);
        EXPECT_EQ(reply["digResult"]["success"], false) << reason;
        EXPECT_EQ(reply["digResult"]["reason"], reason);
    }
    EXPECT_EQ(Stamina(), FullStamina);
    // A dig without its second coordinate is an error, unlike the digs above, which are answered
    // normally with `success` false.
    EXPECT_TRUE(IsRefused("Dig", {{"XCoordinate", 1}}));
}

TEST_F(MineRules, StaminaRunsOutAndComesBackWithTheClock) {
    ReadMap(start["playerMiningMap"]);
    // Dig outwards from the entry, over open floor too, until the server finds too little stamina for a block.
    std::vector<GridNode> frontier{Entry()};
    // Holds cells that are open and already queued. A block that can't be dug yet stays out, so it
    // is tried again from another side.
    std::set<int> seen{map.GetCellIndex(Entry().x, Entry().z)};
    std::optional<GridNode> refused;
    while (!refused && !frontier.empty()) {
        // Taking from the back makes this a depth-first walk: it follows one way as far as it goes
        // before it returns to the others.
        const GridNode from = frontier.back();
        frontier.pop_back();
        for (const GridNode offset : MapGenerator::IMapView::Neighbours) {
            const GridNode cell{from.x + offset.x, from.z + offset.z};
            if (refused || seen.contains(map.GetCellIndex(cell.x, cell.z)))
                continue;
            if (map.GetCellContent(cell.x, cell.z) == Content::Empty) {
                seen.insert(map.GetCellIndex(cell.x, cell.z));
                frontier.push_back(cell);
            } else if (map.CanMineCell(cell.x, cell.z)) {
                const Json reply = Dig(cell);
                if (reply["digResult"]["success"] == true) {
                    details.MarkMined(cell.x, cell.z);
                    seen.insert(map.GetCellIndex(cell.x, cell.z));
                    frontier.push_back(cell);
                } else {
                    // The game offered this block, so stamina is the one reason the server may
                    // give.
                    ASSERT_EQ(reply["digResult"]["reason"], "stamina");
                    refused = cell;
                }
            }
        }
    }
    ASSERT_TRUE(refused);
    const int left = Stamina();
    const int cost = map.GetRequiredStamina(map.GetCellContent(refused->x, refused->z));
    ASSERT_LT(left, cost);

    // One point short of the cost is not enough; a whole point more is, and the fraction carries on.
    server.Admin({"clock", std::to_string((cost - left - 1) * SecondsPerPoint + SecondsPerPoint / 2)});
    EXPECT_EQ(Dig(*refused)["digResult"]["reason"], "stamina");
    server.Admin({"clock", std::to_string(SecondsPerPoint / 2)});
    const Json reply = Dig(*refused);
    EXPECT_EQ(reply["digResult"]["success"], true);
    EXPECT_EQ(reply["playerMiningState"]["stamina"], 0);

    // Recharging stops at the pickaxe's maximum.
    server.Admin({"clock", std::to_string(100 * SecondsPerPoint)});
    EXPECT_EQ(Stamina(), FullStamina);
}

TEST_F(MineRules, APickaxeGoesUpOneLevelAtATimeForWhatTheTableAsks) {
    server.Admin({"grant", "all", "coins", std::to_string(FirstUpgradeCost)});
    // Read after the grant, so it includes whatever the player had before.
    const int coins = player.LogIn()["bankUpdate"]["coins"];
    // A new pickaxe is at level 0, so 1 is the one step allowed; 2, 0 and -1 must be refused
    // although the coins would pay for an upgrade.
    for (const auto& [label, level] : {std::pair{"skipping a level", 2}, {"the level it has", 0}, {"no level", -1}})
        EXPECT_TRUE(IsRefused("UpgradePickAxe", {{"ToLevel", level}})) << label;
    const Json reply = player.Do("UpgradePickAxe", {{"ToLevel", 1}});
    EXPECT_EQ(reply["playerDetails"]["axe_level"], 1);
    EXPECT_EQ(reply["bankUpdate"]["coins"], coins - FirstUpgradeCost);
    // The next costs more than is left.
    EXPECT_TRUE(IsRefused("UpgradePickAxe", {{"ToLevel", 2}}));
    server.Admin({"clock", std::to_string(100 * SecondsPerPoint)});
    // Time enough for 100 points has passed, so 25 is the new level's maximum, up from 20.
    EXPECT_EQ(Stamina(), 25);
}

TEST_F(MineRules, TheLadderLeadsDownOnlyOnceItIsReached) {
    ReadMap(start["playerMiningMap"]);
    EXPECT_TRUE(IsRefused("NextMineLevel"));
    DigToTheLadder();

    // Kept from before the descent, to show that the level below is another map and not the old
    // one dug afresh.
    const int seed = map.MapSeed();
    const Json reply = player.Do("NextMineLevel");
    EXPECT_EQ(reply["playerDetails"]["mine_level"], 1);
    ASSERT_TRUE(reply.contains("playerMiningMap"));
    EXPECT_NE(reply["playerMiningMap"]["base_seed"], seed);
    EXPECT_EQ(reply["playerMiningMap"]["mined_blocks"], Json::array({30 + 60}));
}

TEST_F(MineRules, AnOperatorStartsASmallMineWhoseLevelBelowIsTheTablesSize) {
    const std::string id = player.Id();
    // The cases fail on a width of 3, a depth of 1001 and a seed of 0 in turn.
    for (const auto& [width, depth, seed] : {std::tuple{"3", "12", "7"}, {"12", "1001", "7"}, {"12", "12", "0"}})
        EXPECT_ANY_THROW(server.Admin({"mine", id, width, depth, seed})) << width << "x" << depth << " seed " << seed;

    server.Admin({"mine", id, "12", "16", "7"});
    // `start` still describes the mine from before the command, so the section has to come from a
    // new login.
    const Json section = player.LogIn()["playerMiningMap"];
    EXPECT_EQ(section["width"], 12);
    EXPECT_EQ(section["depth"], 16);
    EXPECT_EQ(section["base_seed"], 7);
    // The entry is again in the middle of the second row: x 6, z 1, on a map 12 wide.
    EXPECT_EQ(section["mined_blocks"], Json::array({6 + 12}));
    ReadMap(section);
    DigToTheLadder();
    const Json reply = player.Do("NextMineLevel");
    EXPECT_EQ(reply["playerMiningMap"]["width"], 60);
    EXPECT_EQ(reply["playerMiningMap"]["depth"], 200);
}

TEST_F(MineRules, AnExpiredMapIsReplacedByTheNextDig) {
    ReadMap(start["playerMiningMap"]);
    const int seed = map.MapSeed();
    server.Admin({"clock", std::to_string(72 * 3600)});
    // What lies in this cell doesn't matter: the reply brings a new map and no `digResult`, so the
    // dig isn't judged on either map.
    const Json reply = Dig({Entry().x + 1, Entry().z});
    EXPECT_EQ(reply["newMap"], true);
    EXPECT_FALSE(reply.contains("digResult"));
    ASSERT_TRUE(reply.contains("playerMiningMap"));
    EXPECT_NE(reply["playerMiningMap"]["base_seed"], seed);
}

// The server's own loop, without a connection: a dig is judged on the map as it was grown, which grows again only
// when the map itself changes.
TEST(MineMaps, AMapGrowsOnceForAllItsDigsAndAgainWhenItChanges) {
    const ScratchFolder folder;
    Server::Realm realm(
        {.DataDir = folder.Path(), .DefaultBundle = LocalServer::Program().replace_filename("ConfigBundle.zip")});
    const ServerAddress address{"127.0.0.1", 0};
    Server::Listener listener{address, {}};
    Server::Sessions sessions{realm, listener};
    int requests = 0;
    // Gives each message its own rising request id and passes it in as connection 1, as if it had
    // come over the network.
    const auto send = [&](Json request) {
        request["requestId"] = std::to_string(++requests);
        sessions.OnMessage(1, request);
    };
    const auto dig = [&](int x, int z) {
        send({{"@class", ".LogEventRequest"}, {"eventKey", "Dig"}, {"XCoordinate", x}, {"YCoordinate", z}});
    };
    // The order is that of a real game: open, connect, authenticate, log in. The digs need the
    // player whom these steps set up.
    sessions.OnOpened(1, address);
    send({{"@class", ".ConnectRequest"}, {"apiKey", Protocol::DefaultApiKey}});
    send({{"@class", ".DeviceAuthenticationRequest"}, {"deviceId", std::string(32, 'm')}});
    send({{"@class", ".LogEventRequest"}, {"eventKey", "PlayerLogin"}, {"ClientVersion", "0.1.0"}});
    const std::string playerId = realm.store.FindAccountOfDevice(std::string(32, 'm')).value().id;

    // Forty digs around the entry at x 30, z 1, many of which may be refused; the map must be
    // grown once for all of them.
    for (int x = 25; x < 35; ++x)
        for (int z = 0; z < 4; ++z)
            dig(x, z);
    EXPECT_EQ(realm.grownMines->Growths(), 1);
    // The entry is counted in `mined`, so more than 1 means that at least one dig succeeded and
    // the single growth was really dug on.
    const size_t dug = realm.store.FindAccount(playerId)->mine.mined.size();
    EXPECT_GT(dug, 1u) << "some of those digs were taken";

    Server::Account account = realm.store.FindAccount(playerId).value();
    // `account` is a copy, so the new map reaches the store only with the `Save` that follows.
    Server::Mine::Restart(realm, account, 20, 20, 77, realm.store.Now());
    realm.store.Save(account);
    // On a map 20 wide this is the cell below the entry. Whether the dig succeeds isn't checked,
    // only that judging it grew the new map.
    dig(10, 2);
    EXPECT_EQ(realm.grownMines->Growths(), 2);
}

} // namespace
} // namespace Stonefray
