/*
 * Reads a bundle of JSON files into one set of tables and answers lookups across them. One list
 * pairs each file with its table, and both loading and filling gaps from an earlier set walk that
 * list. Loading records a report for each file that was read, and a missing report later marks an
 * optional table as absent. The lookups mostly hand out pointers into the tables, so their results
 * depend on the set staying alive and unchanged.
 */
#include "data/tables/GameTables.h"

#include "data/constants/Items.h"
#include "data/constants/Match.h"
#include "data/tables/AIPersonaTable.h"
#include "data/tables/ArenaTable.h"
#include "data/tables/BundleArchive.h"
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
#include "engine/core/Files.h"

#include <fmt/format.h>

namespace Stonefray {

namespace {

// A missing Required file makes Load fail. A missing Optional one leaves its table as constructed,
// without a report, so that KeepOptionalTablesAbsentHere can fill it.
enum class Presence { Required, Optional };

// Shared by the item lookups that filter. Rows come in the table's order and point into it, so
// they must not outlive it or a reload of it. The loop has to bind by reference, since the address
// of a copied row would dangle.
GameTables::ItemRows ItemsWhere(const ItemTable& items, const std::function<bool(const ItemRow&)>& accept) {
    GameTables::ItemRows rows;
    for (const auto& [id, row] : items.Table())
        if (accept(row))
            rows.push_back(&row);
    return rows;
}

} // namespace

// The types are qualified because GameTables has accessors of the same names, which would
// otherwise hide the classes here. A new table needs a member here, a row in ForEachTable and its
// name in FileNames.
struct GameTables::Held {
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
    OrderedMap<std::string, JsonReport> Reports;
};

// Each constructor ends in the private one with a new holder, so m_held is never null and the
// accessors need no check.
GameTables::GameTables() : GameTables(std::make_unique<Held>()) {}

// Copies the tables into a holder of their own. Game modes are held by shared pointer, though, so
// both sets refer to the same GameMode objects, and a change to one shows in the other.
GameTables::GameTables(const GameTables& other) : GameTables(std::make_unique<Held>(*other.m_held)) {}

// The references of the source stay bound to its own tables, so their contents move and the holder stays.
GameTables::GameTables(GameTables&& other) : GameTables(std::make_unique<Held>(std::move(*other.m_held))) {}

// Assigns into the existing holder instead of replacing it, so references taken from this set's
// accessors stay bound and see the new contents. Pointers to single rows do not have that promise.
GameTables& GameTables::operator=(const GameTables& other) {
    *m_held = *other.m_held;
    return *this;
}

// Moves the contents and not the pointer, which leaves the source with a holder and keeps
// references to this set's tables bound.
GameTables& GameTables::operator=(GameTables&& other) {
    *m_held = std::move(*other.m_held);
    return *this;
}

// Defined here because unique_ptr can delete Held only where the type is complete.
GameTables::~GameTables() = default;

GameTables::GameTables(std::unique_ptr<Held> held) : m_held(std::move(held)) {}

// In this pair and those below, the const overload has to add const itself, because a const
// unique_ptr still gives access to a mutable Held.
const Stonefray::ArenaTable& GameTables::ArenaTable() const {
    return m_held->ArenaTable;
}

Stonefray::ArenaTable& GameTables::ArenaTable() {
    return m_held->ArenaTable;
}

const Stonefray::CardTable& GameTables::CardTable() const {
    return m_held->CardTable;
}

Stonefray::CardTable& GameTables::CardTable() {
    return m_held->CardTable;
}

const Stonefray::CardEconomyTable& GameTables::CardEconomyTable() const {
    return m_held->CardEconomyTable;
}

Stonefray::CardEconomyTable& GameTables::CardEconomyTable() {
    return m_held->CardEconomyTable;
}

const Stonefray::RecipeTable& GameTables::RecipeTable() const {
    return m_held->RecipeTable;
}

Stonefray::RecipeTable& GameTables::RecipeTable() {
    return m_held->RecipeTable;
}

const Stonefray::GameTable& GameTables::GameTable() const {
    return m_held->GameTable;
}

Stonefray::GameTable& GameTables::GameTable() {
    return m_held->GameTable;
}

const Stonefray::ItemTable& GameTables::ItemTable() const {
    return m_held->ItemTable;
}

Stonefray::ItemTable& GameTables::ItemTable() {
    return m_held->ItemTable;
}

const Stonefray::ChestTable& GameTables::ChestTable() const {
    return m_held->ChestTable;
}

Stonefray::ChestTable& GameTables::ChestTable() {
    return m_held->ChestTable;
}

const Stonefray::MiningTable& GameTables::MiningTable() const {
    return m_held->MiningTable;
}

Stonefray::MiningTable& GameTables::MiningTable() {
    return m_held->MiningTable;
}

const Stonefray::ExpTable& GameTables::ExpTable() const {
    return m_held->ExpTable;
}

Stonefray::ExpTable& GameTables::ExpTable() {
    return m_held->ExpTable;
}

const Stonefray::OffersTable& GameTables::OffersTable() const {
    return m_held->OffersTable;
}

Stonefray::OffersTable& GameTables::OffersTable() {
    return m_held->OffersTable;
}

const Stonefray::AIPersonaTable& GameTables::AIPersonaTable() const {
    return m_held->AIPersonaTable;
}

Stonefray::AIPersonaTable& GameTables::AIPersonaTable() {
    return m_held->AIPersonaTable;
}

const Stonefray::ArenaProgressionTable& GameTables::m_ArenaProgressionTable() const {
    return m_held->m_ArenaProgressionTable;
}

Stonefray::ArenaProgressionTable& GameTables::m_ArenaProgressionTable() {
    return m_held->m_ArenaProgressionTable;
}

const Stonefray::GameModesTable& GameTables::GameModesTable() const {
    return m_held->GameModesTable;
}

Stonefray::GameModesTable& GameTables::GameModesTable() {
    return m_held->GameModesTable;
}

const Stonefray::SeasonChallengeTable& GameTables::SeasonChallengesTable() const {
    return m_held->SeasonChallengesTable;
}

Stonefray::SeasonChallengeTable& GameTables::SeasonChallengesTable() {
    return m_held->SeasonChallengesTable;
}

const Stonefray::SeasonRewardsTable& GameTables::SeasonRewardsTable() const {
    return m_held->SeasonRewardsTable;
}

Stonefray::SeasonRewardsTable& GameTables::SeasonRewardsTable() {
    return m_held->SeasonRewardsTable;
}

// A file has an entry only if it was read or its table was taken over from an earlier set.
// KeepOptionalTablesAbsentHere relies on that, so adding or removing entries by hand changes which
// tables it fills.
const OrderedMap<std::string, JsonReport>& GameTables::Reports() const {
    return m_held->Reports;
}

OrderedMap<std::string, JsonReport>& GameTables::Reports() {
    return m_held->Reports;
}

// The tables have different types, so each row passes a pointer to member and the visitor must be
// a template that deduces the table from it. The pointer names no particular set, which lets one
// visitor apply it to two sets at once.
template <typename Visit>
void GameTables::ForEachTable(Visit&& visit) {
    visit("Card_Table.json", &Held::CardTable, Presence::Required);
    visit("CardEconomy_Table.json", &Held::CardEconomyTable, Presence::Optional);
    visit("Item_Table.json", &Held::ItemTable, Presence::Required);
    visit("Game_Table.json", &Held::GameTable, Presence::Required);
    visit("Chest_Table.json", &Held::ChestTable, Presence::Required);
    visit("Offers_Table.json", &Held::OffersTable, Presence::Required);
    visit("Mining_Table.json", &Held::MiningTable, Presence::Required);
    visit("Exp_Table.json", &Held::ExpTable, Presence::Required);
    visit("AIPersona_Table.json", &Held::AIPersonaTable, Presence::Required);
    visit("SeasonChallenges_Table.json", &Held::SeasonChallengesTable, Presence::Optional);
    visit("SeasonRewards_Table.json", &Held::SeasonRewardsTable, Presence::Optional);
    visit("GameMode_Table.json", &Held::GameModesTable, Presence::Required);
    visit("Arena_Table.json", &Held::ArenaTable, Presence::Optional);
    visit("ArenaProgression_Table.json", &Held::m_ArenaProgressionTable, Presence::Optional);
    visit("Recipe_Table.json", &Held::RecipeTable, Presence::Optional);
}

// Fills a local set and returns it only when every step has succeeded, so a failure leaves the
// caller's present tables as they were.
GameTables GameTables::Load(const std::function<std::optional<std::string>(const std::string&)>& readFile) {
    GameTables tables;
    ForEachTable([&]<typename Table>(const std::string& fileName, Table Held::*table, Presence presence) {
        // Checks a row of ForEachTable against FileNames before any reading. This is a logic_error
        // outside the try block, so it reaches the caller without the file prefix.
        if (std::ranges::count(FileNames, fileName) == 0)
            throw std::logic_error(fileName + " is not among the bundle's file names");
        try {
            // An empty optional stands for a missing file, whereas empty text still goes to the
            // table's Load.
            if (const std::optional<std::string> text = readFile(fileName))
                tables.Reports().Set(fileName, ((*tables.m_held).*table).Load(*text));
            else if (presence == Presence::Required)
                throw std::runtime_error("the file is missing");
        } catch (const std::runtime_error& error) {
            // Puts the file name in front, as in "Exp_Table.json: the file is missing". Only
            // runtime_error and types derived from it are caught.
            throw std::runtime_error(fmt::format("{}: {}", fileName, error.what()));
        }
    });
    // Runs after the whole list, since it needs the cards and must also happen when the economy
    // file was absent.
    tables.CardEconomyTable().SetFallbackRarities(tables.CardTable());
    return tables;
}

// Call this after loading, because the reports decide what is absent. If one bundle holds recipes
// and the next two do not, the second set takes them from the first and the third from the second.
void GameTables::KeepOptionalTablesAbsentHere(const GameTables& earlier) {
    ForEachTable([&]<typename Table>(const std::string& fileName, Table Held::*table, Presence presence) {
        // This return leaves only the visitor, so the walk goes on with the next table.
        if (presence == Presence::Required || Reports().Find(fileName))
            return;
        (*m_held).*table = (*earlier.m_held).*table;
        // The report travels with its table, so a second call with another set does not replace
        // what was taken here.
        if (const JsonReport* report = earlier.Reports().Find(fileName))
            Reports().Set(fileName, *report);
    });
    // A table taken over may have been prepared with the earlier set's cards, so it is given this
    // set's.
    CardEconomyTable().SetFallbackRarities(CardTable());
}

GameTables GameTables::LoadFolder(const std::filesystem::path& folder) {
    return Load([&](const std::string& fileName) { return Files::Read(folder / fileName); });
}

// The archive is opened once for the whole load. The lambda may hold it by reference because Load
// calls it only before returning.
GameTables GameTables::LoadZip(const std::filesystem::path& zipFile) {
    const BundleArchive archive(zipFile);
    return Load([&](const std::string& fileName) { return archive.Read(fileName); });
}

GameTables::ItemRows GameTables::GetItemsWithType(std::string_view type) const {
    return ItemsWhere(ItemTable(), [&](const ItemRow& item) { return item.type == type; });
}

// An empty list of tags accepts every item.
GameTables::ItemRows GameTables::GetItemDetailsWithAllTags(const std::vector<std::string>& withTags) const {
    return ItemsWhere(ItemTable(), [&](const ItemRow& item) {
        return std::ranges::all_of(withTags, [&](const std::string& tag) { return item.HasTag(tag); });
    });
}

// An empty list of tags accepts no item, the opposite of GetItemDetailsWithAllTags.
GameTables::ItemRows GameTables::GetItemDetailsWithAnyTag(const std::vector<std::string>& withTags) const {
    return ItemsWhere(ItemTable(), [&](const ItemRow& item) {
        return std::ranges::any_of(withTags, [&](const std::string& tag) { return item.HasTag(tag); });
    });
}

GameTables::ItemRows GameTables::GetItemDetailsWithTag(std::string_view withTag) const {
    return ItemsWhere(ItemTable(), [&](const ItemRow& item) { return item.HasTag(withTag); });
}

// The item's own tag order decides: the first tag that names a colour is returned. An unknown item
// and one without a colour tag both give nullopt.
std::optional<std::string> GameTables::GetGemColourName(int gemId) const {
    if (const ItemRow* gem = GetItemDetails(gemId))
        for (const std::string& tag : gem->tags)
            if (std::ranges::count(Constants::GemColourNames, tag) != 0)
                return tag;
    return std::nullopt;
}

int GameTables::MaxArenaId() const {
    // This is a copy, so erasing the tutorial leaves the table alone. The empty check must come
    // before max, which needs at least one element.
    std::vector<int> ids = ArenaTable().AllIds();
    std::erase(ids, Constants::Tutorial_ArenaId);
    return ids.empty() ? Constants::Tutorial_ArenaId : std::ranges::max(ids);
}

// The result can be null, so test it before use, as GetGemColourName does.
const ItemRow* GameTables::GetItemDetails(int withId) const {
    return ItemTable().GetRow(withId);
}

std::vector<int> GameTables::GetRecipieIds() const {
    return RecipeTable().AllIds();
}

// ExpTable goes along with the chest's row because it holds the card pools by level and rarity.
ChestContents GameTables::GetChestContents(int chestId) const {
    return {ChestTable().GetRow(chestId), ExpTable()};
}

const PersonaRow* GameTables::GetAIPersona(int personaId) const {
    return AIPersonaTable().GetRow(personaId);
}

std::shared_ptr<GameMode> GameTables::GetGameMode(std::string_view modeName) const {
    return GameModesTable().GetMode(modeName);
}

int GameTables::SeasonTierGoalStars() const {
    return GameTable().GameData().season.tier_goal_stars;
}

const ArenaProgressionReward* GameTables::GetArenaProgressionReward(int rewardId) const {
    return m_ArenaProgressionTable().ArenaProgression().rewards.Find(rewardId);
}

// Matches the challenge's Slot value and not its position in the week; the first match wins. An
// unknown week or slot gives null.
const SeasonChallengeData* GameTables::GetWeeklyChallenge(int season, int week, int slot) const {
    if (const SeasonChallengeTable::Week* found = SeasonChallengesTable().GetWeek(week))
        for (const auto& challenge : found->challenges)
            if (challenge.Slot == slot)
                return &challenge;
    return nullptr;
}

} // namespace Stonefray
