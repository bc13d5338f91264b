#pragma once

// What the game reports about its players. Classes, fields and enumerators are spelled as they travel, which is why
// they break the naming rules. Build an event and call its Submit:
//
//     Analytics::Events::card_management().Submit(Analytics::Events::card_management::event_type::upgrade, cardId);
//
// Submitting never waits, and nothing is recorded unless the service has been started.

#include "engine/core/Describe.h"
#include "services/analytics/library/Record.h"

/// Declares, inside an event, an enum whose values travel as their names.
#define ANALYTICS_ENUM(Type, ...)                                                                                      \
    enum class Type { __VA_ARGS__ };                                                                                   \
    DESCRIBE_NESTED_ENUM(Type, __VA_ARGS__)

namespace Stonefray::Analytics::Events {

using Quillmark::Analytics::EventType;
using Quillmark::Analytics::Record;

/// A text that may be absent, which travels as null.
using OptionalText = std::optional<std::string>;

struct base_event {
    std::string game_sku;
    std::string game_version;
    int player_level = 0;

    base_event();
    void Fields(Record& record) const;
};

/// Started with Service::BeginTimedEvent, and kept by the sender until the activity ends.
struct timed_event : Quillmark::Analytics::TimedEvent {
    std::string game_sku;
    std::string game_version;

    timed_event();
    void Fields(Record& record) const;
};

} // namespace Stonefray::Analytics::Events
