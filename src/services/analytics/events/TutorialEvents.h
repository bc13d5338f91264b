/*
 * Declares the tutorial events in two families. Those built on tutorial_base are sent at once from
 * a static Submit, whereas tutorial_time builds on timed_event and lives with its caller between
 * Begin and Submit.
 */
#pragma once

// How far players get through each tutorial, and how long it takes them.

#include "services/analytics/events/BaseEvents.h"

namespace Stonefray::Analytics::Events {

// Holds the two names shared by the begin, progress and complete events; it has no Type, so it is
// not an event in its own right.
struct tutorial_base : base_event {
    std::string analytics_id;
    std::string tutorial_name;

    tutorial_base(std::string analyticId, std::string name);
    void Fields(Record& record) const;
};

struct tutorial_begin : tutorial_base {
    static constexpr EventType Type{"tutorial_begin", 4};
    using tutorial_base::tutorial_base;
    static void Submit(std::string analyticId, std::string name);
};

struct tutorial_progress : tutorial_base {
    static constexpr EventType Type{"tutorial_progress", 5};

    int stage = 0;
    OptionalText stage_name;

    using tutorial_base::tutorial_base;
    static void Submit(std::string analyticId, std::string name, int stage, OptionalText stageName);
    void Fields(Record& record) const;
};

struct tutorial_complete : tutorial_base {
    static constexpr EventType Type{"tutorial_complete", 4};
    using tutorial_base::tutorial_base;
    static void Submit(std::string analyticId, std::string name);
};

// Repeats the two names instead of deriving from tutorial_base, since its base has to be
// timed_event for the clock.
struct tutorial_time : timed_event {
    static constexpr EventType Type{"tutorial_time", 4};

    std::string analytics_id;
    std::string tutorial_name;

    static tutorial_time Begin(std::string analyticId, std::string name);
    static void Submit(std::optional<tutorial_time> evt);
    void Fields(Record& record) const;
};

} // namespace Stonefray::Analytics::Events
