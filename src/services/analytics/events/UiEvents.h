/*
 * Declares the two events that are really sent, ui_interact and ui_present, and a set of helpers
 * that restrict what can be put into them. The events accept free text, whereas a helper accepts
 * only its own enum, so a tap that a screen does not offer fails to compile. To cover a new
 * element, add it to its screen's enum; the source file needs no change.
 */
#pragma once

// What players look at and tap. Each screen has a helper that lists its elements.

#include "services/analytics/events/BaseEvents.h"

namespace Stonefray::Analytics::Events {

// Both fields are plain text, so nothing here checks that the element belongs to the screen;
// callers get that check by using a helper.
struct ui_interact : base_event {
    static constexpr EventType Type{"ui_interact", 3};

    OptionalText location;
    OptionalText element;

    void Submit(OptionalText screen, OptionalText tapped);
    void Fields(Record& record) const;
};

struct ui_present : base_event {
    static constexpr EventType Type{"ui_present", 3};

    OptionalText location;

    void Submit(OptionalText screen);
    void Fields(Record& record) const;
};

// Not an event but a holder for an enum and a static function, as are the helpers below; none of
// them has a Type or is ever instantiated by its Submit.
struct ui_present_screen {
    // Every helper calls its enum location, but only in this one do the values name screens; in
    // the others they name the elements of one screen.
    ANALYTICS_ENUM(location, store, inventory, main, loot, guild, arena_select, card_info, forge);
    static void Submit(location loc);
};

struct ui_interact_arena_select {
    ANALYTICS_ENUM(location, battle, cancel);
    static void Submit(location loc);
};

struct ui_interact_card_info {
    ANALYTICS_ENUM(location, use, level_up, close);
    static void Submit(location loc);
};

struct ui_interact_chest_popup {
    ANALYTICS_ENUM(location, close, unlock, open, open_spend);
    static void Submit(location loc);
};

// Each deck slot has a value of its own, so the reports tell which of the six was tapped. A
// seventh slot would need another value here.
struct ui_interact_deck_screen {
    ANALYTICS_ENUM(location, tab_troops, tab_magic, tab_building, tab_blocks, sort_cards, card_info, card_use,
                   deck_slot_1, deck_slot_2, deck_slot_3, deck_slot_4, deck_slot_5, deck_slot_6, drop_to_use,
                   tap_to_use);
    static void Submit(location loc);
};

struct ui_interact_forge_failed {
    ANALYTICS_ENUM(location, close, battle);
    static void Submit(location loc);
};

struct ui_interact_forge_success {
    ANALYTICS_ENUM(location, close);
    static void Submit(location loc);
};

struct ui_interact_leaderboard_popup {
    ANALYTICS_ENUM(location, close);
    static void Submit(location loc);
};

struct ui_interact_loot_screen {
    ANALYTICS_ENUM(location, forge, select_item);
    static void Submit(location loc);
};

// The shelf helper also has store, loot and guild values of its own, so a tap has to be sent
// through the helper of the bar or screen it was made on: store here gives "main_screen", there
// "shelf".
struct ui_interact_main_screen {
    ANALYTICS_ENUM(location, chest_free, chest_slot_1, chest_slot_2, chest_slot_3, chest_slot_4, chest_reward,
                   player_details, news, replays, settings, leaderboard, arena, feedback, mine, forge, deck, social,
                   store);
    static void Submit(location loc);
};

struct ui_interact_news_details_popup {
    ANALYTICS_ENUM(location, close, link_fb, link_reddit);
    static void Submit(location loc);
};

struct ui_interact_news_popup {
    ANALYTICS_ENUM(location, close, more);
    static void Submit(location loc);
};

struct ui_interact_player_details {
    ANALYTICS_ENUM(location, close, save, name, avatar);
    static void Submit(location loc);
};

struct ui_interact_replay_popup {
    ANALYTICS_ENUM(location, close, watch);
    static void Submit(location loc);
};

struct ui_interact_settings_popup {
    ANALYTICS_ENUM(location, close, music, sound, credits, support, connect_fb, disconnect_fb);
    static void Submit(location loc);
};

struct ui_interact_shelf {
    ANALYTICS_ENUM(location, store, deck, main, loot, guild);
    static void Submit(location loc);
};

struct ui_interact_topbar {
    ANALYTICS_ENUM(location, xp, coins, gems);
    static void Submit(location loc);
};

} // namespace Stonefray::Analytics::Events
