#pragma once

// The rules under which matches are played, as one mode of the game modes table. The battle reads them every step,
// so they are plain data apart from the table that loads them.

#include "foundation/Fixed64.h"
#include "foundation/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace Stonefray {

/// The sections of a mode. Times are in seconds.
namespace GameModeSections {

struct Game {
    Fixed64 game_time;
    Fixed64 sudden_death_time_limit;
    /// The rush starts when less than this is left; 0 for none.
    Fixed64 rush_length;
    Fixed64 rush_mana_multiplier;
    Fixed64 starting_mana;
    Fixed64 max_mana;
    /// Seconds per point of mana.
    Fixed64 mana_regen_rate;
    int hearts_max = 0;
    int hearts_start = 0;
    int force_arena_id = 0;
    std::string match_making_group;
    bool enable_show_rewards = false;
    bool enable_friend_invite = false;
    bool enable_taunt = false;
    bool enable_quit = false;
    bool enable_rematch = false;
    bool enable_overtime = false;
    /// An interrupted match is abandoned at the next login.
    bool disable_rejoin = false;
    int force_chest_id = 0;
    JSON_FIELDS(game_time, sudden_death_time_limit, rush_length, rush_mana_multiplier, starting_mana, max_mana,
                mana_regen_rate, hearts_max, hearts_start, force_arena_id, match_making_group, enable_show_rewards,
                enable_friend_invite, enable_taunt, enable_quit, enable_rematch, enable_overtime, disable_rejoin,
                force_chest_id);
};

/// What the server pays out after a match.
struct Arena {
    bool charge_entry_fee = false;
    bool award_currency = false;
    bool award_xp = false;
    bool award_chest = false;
    bool award_bricks = false;
    bool award_player_stats = false;
    bool award_quests = false;
    bool award_elo = false;
    JSON_FIELDS(charge_entry_fee, award_currency, award_xp, award_chest, award_bricks, award_player_stats, award_quests,
                award_elo);
};

/// Informative only: the battle scene fixes the size of the board.
struct ArenaModifiers {
    int num_lanes = 0;
    int no_mans_land_rows = 0;
    float cell_size = 0;
    JSON_FIELDS(num_lanes, no_mans_land_rows, cell_size);
};

struct DeckModifiers {
    bool tournament_level = false;
    /// Unless empty, this replaces both players' decks.
    std::vector<int> forced_cards;
    JSON_FIELDS(tournament_level, forced_cards);
};

struct UnitModifiers {
    Fixed64 base_speed;
    Fixed64 attack_cooldown_multiplier;
    Fixed64 attack_multiplier;
    Fixed64 wall_damage_multiplier;
    JSON_FIELDS(base_speed, attack_cooldown_multiplier, attack_multiplier, wall_damage_multiplier);
};

struct BrickModifiers {
    Fixed64 charge_time;
    /// Unless 0, every block breaks after this many hits, and stone after one more.
    int fixed_num_hits = 0;
    bool allow_overlap = false;
    std::string formations_file;
    JSON_FIELDS(charge_time, fixed_num_hits, allow_overlap, formations_file);
};

/// A mana block yields `points` every `point_time`.
struct ManaBricks {
    Fixed64 points;
    Fixed64 point_time;
    JSON_FIELDS(points, point_time);
};

struct FormationManaBricks {
    /// The play time at which each of a player's mana blocks becomes due.
    std::vector<int> schedule;
    /// The tutorial switches this while it runs.
    bool enabled = true;
    JSON_FIELDS(schedule, enabled);
};

struct RandomManaBricks {
    std::vector<int> schedule;
    bool spawn_player_area = false;
    bool spawn_no_mans_land = false;
    JSON_FIELDS(schedule, spawn_player_area, spawn_no_mans_land);
};

struct BrickAbilityUpgrade {
    bool on_complete_row = false;
    bool on_complete_column = false;
    std::string replace_with;
    JSON_FIELDS(on_complete_row, on_complete_column, replace_with);
};

struct BrickAbilityEarthquake {
    bool on_complete_row = false;
    bool on_complete_column = false;
    bool clear_bricks = false;
    Fixed64 brick_damage;
    Fixed64 troop_damage;
    JSON_FIELDS(on_complete_row, on_complete_column, clear_bricks, brick_damage, troop_damage);
};

struct BrickAbilityWallDamage {
    bool on_complete_row = false;
    bool on_complete_column = false;
    int num_hearts = 0;
    JSON_FIELDS(on_complete_row, on_complete_column, num_hearts);
};

struct Description {
    std::string title;
    std::vector<std::string> rules;
    JSON_FIELDS(title, rules);
};

} // namespace GameModeSections

struct GameMode {
    /// An absent section switches its feature off. A playable mode has game, units, bricks and mana_bricks.
    struct Features {
        std::optional<GameModeSections::Game> game;
        std::optional<GameModeSections::ArenaModifiers> arena_modifier;
        std::optional<GameModeSections::Arena> arena;
        std::optional<GameModeSections::DeckModifiers> deck;
        std::optional<GameModeSections::UnitModifiers> units;
        std::optional<GameModeSections::BrickModifiers> bricks;
        std::optional<GameModeSections::ManaBricks> mana_bricks;
        std::optional<GameModeSections::FormationManaBricks> formation_mana_bricks;
        std::optional<GameModeSections::BrickAbilityUpgrade> brick_ability_upgrade;
        std::optional<GameModeSections::BrickAbilityEarthquake> brick_ability_earthquake;
        std::optional<GameModeSections::BrickAbilityWallDamage> brick_ability_wall_damage;
        std::optional<GameModeSections::Description> description;
        JSON_FIELDS(game, arena_modifier, arena, deck, units, bricks, mana_bricks, formation_mana_bricks,
                    brick_ability_upgrade, brick_ability_earthquake, brick_ability_wall_damage, description);
    };

    Features features;
    JSON_FIELDS(features);

    // These throw for a mode without the section.
    const GameModeSections::Game& Game() const { return features.game.value(); }
    const GameModeSections::UnitModifiers& Units() const { return features.units.value(); }
    const GameModeSections::BrickModifiers& Bricks() const { return features.bricks.value(); }
};

} // namespace Stonefray
