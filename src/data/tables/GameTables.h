#pragma once

// All the designers' tables as one value, with the lookups that need nothing else. The game holds one inside
// GlobalConfig and the server holds another; it needs no running engine.

#include "data/tables/AIPersonaTable.h"
#include "data/tables/ArenaTable.h"
#include "data/tables/CardEconomyTable.h"
#include "data/tables/CardTable.h"
#include "data/tables/ChestContents.h"
#include "data/tables/GameModesTable.h"
#include "data/tables/GameTable.h"
#include "data/tables/ItemTable.h"
#include "data/tables/MiningTable.h"
#include "data/tables/OffersTable.h"
#include "data/tables/RecipeTable.h"
#include "data/tables/SeasonTables.h"

#include <array>
#include <filesystem>

namespace Stonefray {

struct GameTables {
    Stonefray::ArenaTable ArenaTable;
    Stonefray::CardTable CardTable;
    Stonefray::CardEconomyTable CardEconomyTable;
    Stonefray::RecipeTable RecipeTable;
    Stonefray::GameTable GameTable;
    Stonefray::ItemTable ItemTable;
    Stonefray::ChestTable ChestTable;
    Stonefray::MiningTable MiningTable;
    Stonefray::ExpTable ExpTable;
    Stonefray::OffersTable OffersTable;
    Stonefray::AIPersonaTable AIPersonaTable;
    ArenaProgressionTable m_ArenaProgressionTable;
    Stonefray::GameModesTable GameModesTable;
    SeasonChallengeTable SeasonChallengesTable;
    Stonefray::SeasonRewardsTable SeasonRewardsTable;
    /// By file name: what each table's load left out.
    OrderedMap<std::string, JsonReport> Reports;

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

    using ItemRows = std::vector<const ItemRow*>;
    const ItemRow* GetItemDetails(int withId) const { return ItemTable.GetRow(withId); }
    ItemRows GetItemsWithType(std::string_view type) const;
    ItemRows GetItemDetailsWithAllTags(const std::vector<std::string>& withTags) const;
    ItemRows GetItemDetailsWithAnyTag(const std::vector<std::string>& withTags) const;
    ItemRows GetItemDetailsWithTag(std::string_view withTag) const;
    std::optional<std::string> GetGemColourName(int gemId) const;

    std::vector<int> GetRecipieIds() const { return RecipeTable.AllIds(); }
    ChestContents GetChestContents(int chestId) const { return {ChestTable.GetRow(chestId), ExpTable}; }
    const PersonaRow* GetAIPersona(int personaId) const { return AIPersonaTable.GetRow(personaId); }
    std::shared_ptr<Stonefray::GameModesTable::GameMode> GetGameMode(std::string_view modeName) const {
        return GameModesTable.GetMode(modeName);
    }

    /// The highest arena other than the tutorial's, or the tutorial's if there is no other.
    int MaxArenaId() const;
    const ArenaProgressionTable::Reward* GetArenaProgressionReward(int rewardId) const;

    /// The table holds the current season only, so the season's number selects nothing.
    const SeasonChallengeTable::Week::ChallengeData* GetWeeklyChallenge(int season, int week, int slot) const;
    int SeasonTierGoalStars() const { return GameTable.GameData().season.tier_goal_stars; }
};

} // namespace Stonefray
