#pragma once

#include "data/profile/PublicUserProfileEquips.h"
#include "foundation/JsonSerializer.h"

#include <nlohmann/json.hpp>

namespace Stonefray::Server {

/// Everything that belongs to one player, stored as one JSON document. A new member needs no schema step: older
/// documents read it at its default. Times are Unix seconds.
struct Account {
    struct SlotChest {
        int chest_id = 0;
        /// When it can be opened; 0 until the player starts to unlock it.
        std::int64_t opening_time = 0;
        std::int64_t total_opening_time = 0;
        JSON_FIELDS(chest_id, opening_time, total_opening_time);
    };

    struct PopupState {
        int dismissed = 0;
        int show_count = 0;
        std::int64_t next_show_time = 0;
        JSON_FIELDS(dismissed, show_count, next_show_time);
    };

    /// A quest in one of the player's slots, with what it pays; it runs from its start on.
    struct Quest {
        int id = 0;
        std::string ref;
        int curr = 0;
        int goal = 1;
        std::int64_t start = 0;
        OrderedMap<std::string, int> rewards;
        JSON_FIELDS(id, ref, curr, goal, start, rewards);
    };

    struct QuestState {
        /// One wait serves every slot.
        std::int64_t nextSkipTime = 0;
        std::vector<Quest> slots;
        JSON_FIELDS(nextSkipTime, slots);
    };

    /// The account's place in the season that it last played.
    struct SeasonRecord {
        int season = 0;
        int week = 0;
        std::int64_t end_time = 0;
        /// By "season|week|slot".
        OrderedMap<std::string, int> weekly;
        /// Those challenges whose stars have been paid.
        std::vector<std::string> paid;
        /// The tiers whose free and whose premium rewards have been granted.
        int free_tiers = 0;
        int premium_tiers = 0;
        JSON_FIELDS(season, week, end_time, weekly, paid, free_tiers, premium_tiers);
    };

    /// The player's mine. Its walls and blocks are not stored: the game and the server grow them from the seed.
    struct MineRecord {
        /// How many ladders it has climbed.
        int level = 0;
        int axe_level = 0;
        int width = 0;
        int depth = 0;
        /// 0 until the first map, as that seed would be solid rock.
        int seed = 0;
        std::int64_t expiry = 0;
        /// The entry first, then every cell dug, in order.
        std::vector<int> mined;
        int stamina = 0;
        /// When `stamina` was last counted up.
        std::int64_t last_refresh = 0;
        JSON_FIELDS(level, axe_level, width, depth, seed, expiry, mined, stamina, last_refresh);
    };

    /// Above 0, which a leaderboard takes for no score. The schema step that brought it in raised older accounts by it.
    static constexpr int StartingRating = 1000;

    std::string id;
    std::string displayName;
    std::int64_t created = 0;
    std::string installVersion;
    bool developer = false;
    bool suspended = false;

    int xp = 0;
    int arenaXp = 0;
    /// The rewards of the arena track that it has had, each once.
    std::vector<int> claimedRewards;
    int rating = StartingRating;
    int wins = 0;
    int losses = 0;
    int draws = 0;
    /// The Battles lost in a row, of those that the server took as played: neither a quit nor a claim that the match
    /// cannot show counts, and a tie leaves the run as it was.
    int losingRun = 0;
    /// Invite links made, and those that brought a new player.
    int invitesSent = 0;
    int invitesVested = 0;
    /// The match that it has yet to report.
    std::string currentMatch;
    /// When its reserve of play time was empty, or would have been: the reserve fills at the clock's pace from then,
    /// up to a cap, and each match that pays takes its play from it. The 0 of a new or older account is a full one.
    std::int64_t playReserveEmptyAt = 0;

    OrderedMap<std::string, int> bank;
    /// By id in decimal, or by text id. A card's count is its level.
    OrderedMap<std::string, int> inventory;
    int selectedDeck = 0;
    OrderedMap<int, std::vector<int>> decks;
    PublicUserProfileEquips equips;

    /// By slot; an empty slot has no entry.
    OrderedMap<int, SlotChest> slotChests;
    /// Its place in the chest cycle.
    int chestsWon = 0;
    /// The tutorial has paid, its chest with it if a slot was free; no later tutorial pays.
    bool hadTutorialChest = false;
    std::int64_t rewardChestStartTime = 0;

    /// By tutorial: the game's version when it was completed.
    OrderedMap<std::string, std::string> tutorials;
    Json preferences = Json::object();
    OrderedMap<std::string, std::int64_t> lastPurchases;
    OrderedMap<std::string, PopupState> popups;
    QuestState quests;
    SeasonRecord season;
    MineRecord mine;
    /// Where the operator's pushes go; empty until the device registers.
    std::string pushId;
    /// Empty outside a guild.
    std::string guildId;

    JSON_FIELDS(id, displayName, created, installVersion, developer, suspended, xp, arenaXp, claimedRewards, rating,
                wins, losses, draws, losingRun, invitesSent, invitesVested, currentMatch, playReserveEmptyAt, bank,
                inventory, selectedDeck, decks, equips, slotChests, chestsWon, hadTutorialChest, rewardChestStartTime,
                tutorials, preferences, lastPurchases, popups, quests, season, mine, pushId, guildId);

    int Count(int itemId) const { return inventory.ValueOr(std::to_string(itemId)); }
    bool Owns(int itemId) const { return Count(itemId) > 0; }
};

} // namespace Stonefray::Server
