/*
 * Declares one struct for each step of a challenge and of a friend request. The challenge structs
 * differ only in their Type and inherit the constructor and Fields of challenge_event. The friend
 * structs stand alone, since each accepts its own set of places from which the player can act.
 */
#pragma once

// Events about friends and their challenges.

#include "services/analytics/events/BaseEvents.h"

namespace Stonefray::Analytics::Events {

// A shared base that is not submitted itself: it declares neither a Type nor a Submit. A field
// added here and in its Fields reaches all five challenge events.
struct challenge_event : base_event {
    /// The challenge's short code.
    OptionalText challenge_type;

    // Being explicit, it keeps a bare text from turning into an event, and the structs that
    // inherit it keep that property.
    explicit challenge_event(OptionalText type) : challenge_type(std::move(type)) {}
    void Fields(Record& record) const;
};

struct challenge_issued : challenge_event {
    static constexpr EventType Type{"challenge_issued", 2};
    using challenge_event::challenge_event;
    void Submit() const;
};

struct challenge_cancelled : challenge_event {
    static constexpr EventType Type{"challenge_cancelled", 2};
    using challenge_event::challenge_event;
    void Submit() const;
};

struct challenge_accepted : challenge_event {
    static constexpr EventType Type{"challenge_accepted", 2};
    using challenge_event::challenge_event;
    void Submit() const;
};

struct challenge_rejected : challenge_event {
    static constexpr EventType Type{"challenge_rejected", 2};
    using challenge_event::challenge_event;
    void Submit() const;
};

struct challenge_received : challenge_event {
    static constexpr EventType Type{"challenge_received", 2};
    using challenge_event::challenge_event;
    void Submit() const;
};

struct friend_request : base_event {
    static constexpr EventType Type{"friend_request", 3};
    // Each friend event declares its own enum, so the compiler refuses a place that does not
    // belong to it: results_screen exists only here, and open_url only for friend_accept.
    ANALYTICS_ENUM(source_location, social_screen, results_screen);

    OptionalText location;

    void Submit(source_location source);
    void Fields(Record& record) const;
};

struct friend_accept : base_event {
    static constexpr EventType Type{"friend_accept", 3};
    ANALYTICS_ENUM(source_location, open_url, social_screen, toast);

    OptionalText location;

    void Submit(source_location source);
    void Fields(Record& record) const;
};

struct friend_reject : base_event {
    static constexpr EventType Type{"friend_reject", 2};
    ANALYTICS_ENUM(source_location, social_screen, toast);

    OptionalText location;

    void Submit(source_location source);
    void Fields(Record& record) const;
};

struct friend_request_receieved : base_event {
    static constexpr EventType Type{"friend_request_received", 2};
    void Submit() const;
};

} // namespace Stonefray::Analytics::Events
