/*
 * Builds the script data sections that describe an account, either all of them or just those that
 * differ between two states of it. Small section builders each turn one part of the account into
 * JSON, and the WholeSections table lets Whole and Changes run the same ones. Changes finds
 * differences by building a section from both states and comparing the JSON, or by comparing the
 * account's fields directly. Nothing here alters the account.
 */
#include "server/rules/Profile.h"

#include "data/Constants.h"
#include "server/rules/Mine.h"
#include "server/rules/Offers.h"
#include "server/rules/Quests.h"
#include "server/rules/Seasons.h"

namespace Stonefray::Server::Profile {
namespace {

using JsonSerializer::Write;

Json Details(const Account& account) {
    return {{"player_id", account.id},
            {"display_name", account.displayName},
            {"elo", account.rating},
            {"player_xp", account.xp},
            {"win_count", account.wins},
            {"lose_count", account.losses},
            {"draw_count", account.draws},
            {"invites_sent", account.invitesSent},
            {"invites_vested", account.invitesVested},
            {"is_developer", account.developer},
            {"season", account.season.season},
            {"season_week", account.season.week},
            {"season_end_time", account.season.end_time},
            {"mine_level", account.mine.level},
            {"axe_level", account.mine.axe_level},
            {"guild_id", account.guildId}};
}

Json Chests(const Account& account) {
    return {{"slotChests", Write(account.slotChests)}, {"rewardChestStartTime", account.rewardChestStartTime}};
}

Json Progression(const Account& account) {
    return {{"arena_xp", account.arenaXp}};
}

// Starts from a copy of the operator's popups and lays the player's own state over each, replacing
// fields of the same name. The check for the id keeps a withdrawn popup from coming back as an
// entry holding nothing but state.
Json Popups(const Realm& realm, const Account& account) {
    Json popups = realm.store.Settings().popups;
    for (const auto& [id, state] : account.popups)
        if (popups.contains(id))
            popups[id].update(Write(state));
    return popups;
}

// Gives new totals, not gains: from {A: 5, B: 2} to {A: 8, B: 2} it yields {A: 8}. Only ids in the
// later map are visited, so an id that has vanished from it is not reported.
Json ChangedCounts(const OrderedMap<std::string, int>& before, const OrderedMap<std::string, int>& after) {
    Json changed = Json::object();
    for (const auto& [id, count] : after)
        if (count != before.ValueOr(id))
            changed[id] = count;
    return changed;
}

/// These always travel whole.
constexpr std::pair<const char*, Json (*)(const Account&)> WholeSections[] = {{"playerDetails", Details},
                                                                              {"playerDecks", Decks},
                                                                              {"playerChests", Chests},
                                                                              {"progression", Progression},
                                                                              {"quests", Quests::Section}};

} // namespace

Json Whole(const Realm& realm, const Account& account) {
    Json sections{{"serverUTC", realm.store.Now()},
                  {"installVersion", account.installVersion},
                  {"bankUpdate", Write(account.bank)},
                  {"inventoryUpdate", {{"force_refresh", true}, {"items", Write(account.inventory)}}},
                  {"tutorialState", TutorialState(account)},
                  {"prefs", account.preferences},
                  {"offers", AvailableOffers(realm, account)},
                  {"popups", Popups(realm, account)},
                  {"playerMiningMap", Mine::MapSection(realm, account)},
                  {"playerMiningState", Mine::StateSection(account)}};
    for (const auto& [key, section] : WholeSections)
        sections[key] = section(account);
    // Must follow the loop, which assigns "quests" as a whole and would wipe out a weekly part set
    // earlier.
    sections["quests"]["weekly"] = Seasons::WeeklyProgress(account);
    return sections;
}

// Needs a copy of the account from before the request's changes as its first state. Equal states
// give an empty object. Preferences, tutorials and popups are not compared here; Whole carries
// them.
Json Changes(const Realm& realm, const Account& before, const Account& after) {
    Json sections = Json::object();
    if (Json bank = ChangedCounts(before.bank, after.bank); !bank.empty())
        sections["bankUpdate"] = std::move(bank);
    // Unlike in Whole, no force_refresh goes along, as this lists just some of the items.
    if (Json items = ChangedCounts(before.inventory, after.inventory); !items.empty())
        sections["inventoryUpdate"]["items"] = std::move(items);
    for (const auto& [key, section] : WholeSections)
        if (Json current = section(after); current != section(before))
            sections[key] = std::move(current);
    // Comes after the loop for the same reason as in Whole. If the quests themselves are
    // unchanged, this creates a "quests" section with the weekly part alone; if only they changed,
    // the section goes out without it.
    if (before.season.weekly != after.season.weekly)
        sections["quests"]["weekly"] = Seasons::WeeklyProgress(after);
    if (Mine::MapChanged(before, after))
        sections["playerMiningMap"] = Mine::MapSection(realm, after);
    if (Json state = Mine::StateSection(after); state != Mine::StateSection(before))
        sections["playerMiningState"] = std::move(state);
    // A purchase moves an offer's last purchase time, and the season bears on pass offers and
    // their content. Offers that open or close by the clock alone do not trigger this; GetOffers
    // works them out afresh.
    if (before.lastPurchases != after.lastPurchases || before.season.season != after.season.season)
        sections["offers"] = AvailableOffers(realm, after);
    // The game counts a chest or a quest down, and prices a chest, by this clock.
    if (sections.contains("playerChests") || sections.contains("quests"))
        sections["serverUTC"] = realm.store.Now();
    return sections;
}

Json Decks(const Account& account) {
    return {{"selected_deck_index", account.selectedDeck},
            {"equips", Write(account.equips)},
            {"decks", Write(account.decks)}};
}

// Wraps each version in an object of its own, so version 2 becomes {"v": 2} under the tutorial's
// id. Starting from an object makes an account without tutorials give {} instead of null.
Json TutorialState(const Account& account) {
    Json state = Json::object();
    for (const auto& [id, version] : account.tutorials)
        state[id]["v"] = version;
    return state;
}

// Falls back to the default deck when nothing is stored under the selected index. The result is a
// copy, so changing it leaves the account's deck alone.
std::vector<int> CurrentDeck(const Account& account) {
    return account.decks.ValueOr(account.selectedDeck, {Constants::DefaultDeck.begin(), Constants::DefaultDeck.end()});
}

} // namespace Stonefray::Server::Profile
