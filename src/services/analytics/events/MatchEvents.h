/*
 * Declares the events that follow a player from the search for an opponent through the battle to
 * its replay. A match and a timed matchmaking event live as long as the activity they describe, so
 * their shared fields date from construction. The matchmaking and replay events instead take their
 * details in a single Submit call.
 */
#pragma once

// Events about finding, playing and rewatching a battle.

#include "data/constants/Match.h"
#include "services/analytics/events/BaseEvents.h"

namespace Stonefray {
// References to Player are all that this header needs, so a declaration will do in place of the
// full class.
class Player;
}

namespace Stonefray::Analytics::Events {

/// Kept from the start of a battle to its result. The sender fills in the three earnings before submitting.
struct match : base_event {
    static constexpr EventType Type{"match", 4};

    struct PlayerStats {
        int wins = 0;
        int losses = 0;
        int draws = 0;
        int elo = 0;
        int block_combo_count = 0;
        void Fields(Record& record) const;
    };
    // Built with braces from id and level, which leaves both counters at 0. Those first two have
    // no defaults and must be given.
    struct Card {
        int id;
        int level;
        int used_count = 0;
        int win_count = 0;
        void Fields(Record& record) const;
    };

    // Optional, like the earnings below, so that a value nobody set is null and not a plausible
    // false or 0.
    std::optional<bool> vs_ai;
    OptionalText result;
    std::optional<int> normal_bricks_earn;
    std::optional<int> mana_bricks_earn;
    std::optional<int> arena_xp_earn;
    PlayerStats player;
    PlayerStats opponent;
    std::vector<Card> player_cards;
    std::vector<Card> opponent_cards;
    OptionalText game_mode;

    // Leaves vs_ai unset and the card lists empty, so the counting methods find nothing to raise
    // until the lists are filled.
    match() = default;
    match(const Player& localPlayer, const Player& remotePlayer, bool isAIGame, OptionalText gameMode);
    void AddCardUsed(bool localPlayer, int cardId, int cardLevel);
    void AddCardWin(bool localPlayer, int cardId, int cardLevel);
    void SetResult(Constants::Result res);
    void Submit() const;
    void Fields(Record& record) const;
};

struct matchmaking : base_event {
    static constexpr EventType Type{"matchmaking", 3};
    ANALYTICS_ENUM(event_type, start, cancel, found_opponent, wait_opponent, game_start, not_found);

    OptionalText type;
    std::optional<int> arena_id;
    OptionalText network_connection;

    void Submit(event_type eventType, int arenaId);
    void Fields(Record& record) const;
};

struct timed_event_matchmaking : timed_event {
    static constexpr EventType Type{"timed_event_matchmaking", 2};

    int arena_id = 0;
    // Sent as "network", while matchmaking sends the same words as "network_connection".
    OptionalText network;

    void Submit();
    void Fields(Record& record) const;
};

struct replay : base_event {
    static constexpr EventType Type{"replay", 3};
    ANALYTICS_ENUM(event_type, start, quit, finish, speed_adjust);

    OptionalText type;
    std::optional<int> arena_id;
    OptionalText replay_id;
    std::optional<int> seconds_played;
    std::optional<int> speed_factor;

    void Submit(event_type eventType, int arenaId, OptionalText replayId, int secondsPlayed, int speedFactor);
    void Fields(Record& record) const;
};

} // namespace Stonefray::Analytics::Events
