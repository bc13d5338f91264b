/*
 * Declares the events for settings, errors, promotion and loading, each a struct whose public
 * members are the values sent and whose Type names it. An event is built, filled by its
 * constructor or by Submit, and handed over; audio_settings does all of this in one static call.
 * The shared fields come from base_event, or from timed_event for the loading event.
 */
#pragma once

// Events about the application itself: loading, errors, settings and adverts.

#include "services/analytics/events/BaseEvents.h"

namespace Stonefray::Analytics::Events {

struct audio_settings : base_event {
    static constexpr EventType Type{"audio_settings", 2};

    bool music_enabled = false;
    bool sound_enabled = false;

    static void Submit(bool musicEnabled, bool soundEnabled);
    void Fields(Record& record) const;
};

struct notification_settings : base_event {
    static constexpr EventType Type{"notification_settings", 2};

    bool notifications_enabled = false;
    bool chest_notifications = false;
    bool mining_notifications = false;
    bool quest_notifications = false;
    bool shop_notifications = false;
    bool leaderboard_notifications = false;

    // Declared because the six-flag constructor would otherwise suppress the default one, which
    // leaves all the flags false.
    notification_settings() = default;
    notification_settings(bool enabled, bool chestEnabled, bool miningEnabled, bool questEnabled, bool shopEnabled,
                          bool leaderboardEnabled);
    void Submit() const;
    void Fields(Record& record) const;
};

struct player_details_changed : base_event {
    static constexpr EventType Type{"player_details_changed", 3};
    ANALYTICS_ENUM(event_type, name, avatar_id);

    OptionalText type;

    void Submit(event_type eventType);
    void Fields(Record& record) const;
};

struct network_error : base_event {
    static constexpr EventType Type{"network_error", 3};
    ANALYTICS_ENUM(error_type, client_error, desync);

    OptionalText type;
    int code = 0;

    void Submit(error_type errorType, int errorCode);
    // Lets a sender report a type that error_type does not list; the text goes out as given.
    void Submit(std::string errorType, int errorCode);
    void Fields(Record& record) const;
};

struct cross_promo : base_event {
    static constexpr EventType Type{"cross_promo", 1};
    ANALYTICS_ENUM(XpromoAction, fetch_begin, fetch_success, fetch_fail, load_begin, load_success, load_failed, show,
                   click);

    OptionalText action;
    OptionalText ad_space;
    OptionalText creative;
    OptionalText load_error;

    // The last three parameters share a type, so a swapped pair would still compile. Pass nullopt
    // for those that do not apply, which travel as null; adId is sent as creative.
    cross_promo(XpromoAction promoAction, OptionalText adSpace, OptionalText adId, OptionalText error);
    void Submit() const;
    void Fields(Record& record) const;
};

struct timed_event_load_game : timed_event {
    static constexpr EventType Type{"timed_event_load_game", 2};
    ANALYTICS_ENUM(load_type, first_time, second_plus);

    OptionalText network;
    OptionalText type;

    void Submit(load_type loadType);
    void Fields(Record& record) const;
};

} // namespace Stonefray::Analytics::Events
