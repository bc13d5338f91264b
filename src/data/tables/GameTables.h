#pragma once

// All the designers' tables as one value, with the lookups that need nothing else. The game holds one inside
// GlobalConfig and the server holds another; it needs no running engine. The tables live behind forward
// declarations, so that a reader includes the tables that it reads and a change of one table rebuilds only those.

#include "engine/core/OrderedMap.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Stonefray {

class AIPersonaTable;
class ArenaProgressionTable;
class ArenaTable;
class CardEconomyTable;
class CardTable;
class ChestContents;
class ChestTable;
class ExpTable;
class GameModesTable;
class GameTable;
class ItemTable;
class MiningTable;
class OffersTable;
class RecipeTable;
class SeasonChallengeTable;
class SeasonRewardsTable;
struct ArenaProgressionReward;
struct GameMode;
struct ItemRow;
struct JsonReport;
struct PersonaRow;
struct SeasonChallengeData;

struct GameTables {
    GameTables();
    GameTables(const GameTables& other);
    GameTables(GameTables&& other);
    GameTables& operator=(const GameTables& other);
    GameTables& operator=(GameTables&& other);
    ~GameTables();

private:
    struct Held;
    explicit GameTables(std::unique_ptr<Held> held);

    std::unique_ptr<Held> m_held;

    /// Calls visit(file name, the table's member of Held, whether the bundle must hold it) for every table, in the
    /// order in which a bundle is read.
    template <typename Visit>
    static void ForEachTable(Visit&& visit);

public:
    // Each table, read-only through a const set of tables. They live on the heap, behind declarations ahead, so that
    // a reader includes only the tables that it reads.
    const Stonefray::ArenaTable& ArenaTable() const;
    Stonefray::ArenaTable& ArenaTable();
    const Stonefray::CardTable& CardTable() const;
    Stonefray::CardTable& CardTable();
    const Stonefray::CardEconomyTable& CardEconomyTable() const;
    Stonefray::CardEconomyTable& CardEconomyTable();
    const Stonefray::RecipeTable& RecipeTable() const;
    Stonefray::RecipeTable& RecipeTable();
    const Stonefray::GameTable& GameTable() const;
    Stonefray::GameTable& GameTable();
    const Stonefray::ItemTable& ItemTable() const;
    Stonefray::ItemTable& ItemTable();
    const Stonefray::ChestTable& ChestTable() const;
    Stonefray::ChestTable& ChestTable();
    const Stonefray::MiningTable& MiningTable() const;
    Stonefray::MiningTable& MiningTable();
    const Stonefray::ExpTable& ExpTable() const;
    Stonefray::ExpTable& ExpTable();
    const Stonefray::OffersTable& OffersTable() const;
    Stonefray::OffersTable& OffersTable();
    const Stonefray::AIPersonaTable& AIPersonaTable() const;
    Stonefray::AIPersonaTable& AIPersonaTable();
    const Stonefray::ArenaProgressionTable& m_ArenaProgressionTable() const;
    Stonefray::ArenaProgressionTable& m_ArenaProgressionTable();
    const Stonefray::GameModesTable& GameModesTable() const;
    Stonefray::GameModesTable& GameModesTable();
    const Stonefray::SeasonChallengeTable& SeasonChallengesTable() const;
    Stonefray::SeasonChallengeTable& SeasonChallengesTable();
    const Stonefray::SeasonRewardsTable& SeasonRewardsTable() const;
    Stonefray::SeasonRewardsTable& SeasonRewardsTable();
    /// By file name: what each table's load left out.
    const OrderedMap<std::string, JsonReport>& Reports() const;
    OrderedMap<std::string, JsonReport>& Reports();

    /// The files that a bundle may hold, named exactly. Any other file in it is never read.
    static constexpr std::array<std::string_view, 15> FileNames{
        "Card_Table.json",      "CardEconomy_Table.json",      "Item_Table.json",          "Game_Table.json",
        "Chest_Table.json",     "Offers_Table.json",           "Mining_Table.json",        "Exp_Table.json",
        "AIPersona_Table.json", "SeasonChallenges_Table.json", "SeasonRewards_Table.json", "GameMode_Table.json",
        "Arena_Table.json",     "ArenaProgression_Table.json", "Recipe_Table.json"};

    // Each throws std::runtime_error, naming the file, if a required table is missing or any is malformed.
    static GameTables Load(const std::function<std::optional<std::string>(const std::string& fileName)>& readFile);
    static GameTables LoadFolder(const std::filesystem::path& folder);
    /// Reads the tables straight from the archive, so nothing in it reaches the disk.
    static GameTables LoadZip(const std::filesystem::path& zipFile);
    /// An optional table whose file these tables were loaded without takes what the earlier tables held, so that a
    /// bundle that leaves one out keeps it rather than emptying it.
    void KeepOptionalTablesAbsentHere(const GameTables& earlier);

    using ItemRows = std::vector<const ItemRow*>;
    const ItemRow* GetItemDetails(int withId) const;
    ItemRows GetItemsWithType(std::string_view type) const;
    ItemRows GetItemDetailsWithAllTags(const std::vector<std::string>& withTags) const;
    ItemRows GetItemDetailsWithAnyTag(const std::vector<std::string>& withTags) const;
    ItemRows GetItemDetailsWithTag(std::string_view withTag) const;
    std::optional<std::string> GetGemColourName(int gemId) const;

    std::vector<int> GetRecipieIds() const;
    ChestContents GetChestContents(int chestId) const;
    const PersonaRow* GetAIPersona(int personaId) const;
    std::shared_ptr<Stonefray::GameMode> GetGameMode(std::string_view modeName) const;

    /// The highest arena other than the tutorial's, or the tutorial's if there is no other.
    int MaxArenaId() const;
    const ArenaProgressionReward* GetArenaProgressionReward(int rewardId) const;

    /// The table holds the current season only, so the season's number selects nothing.
    const SeasonChallengeData* GetWeeklyChallenge(int season, int week, int slot) const;
    int SeasonTierGoalStars() const;
};

} // namespace Stonefray
