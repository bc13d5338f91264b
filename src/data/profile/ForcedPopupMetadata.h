#pragma once

#include "engine/core/OrderedMap.h"
#include "foundation/JsonFields.h"

#include <string>

namespace Stonefray {

/// A screen that the backend wants the player to see.
struct ForcedPopupMetadata {
    std::string id;
    int dismissed = 0;
    int show_count = 0;
    int max_show_count = 0;
    std::string reference_name;
    /// The places of the front end where it may appear.
    std::vector<std::string> placements;
    /// The screen that shows it.
    std::string template_name;
    std::int64_t cooldown_seconds = 0;
    /// How long the game must have been running.
    std::int64_t session_delay_seconds = 0;
    /// In Unix seconds; 0 for no wait.
    std::int64_t next_show_time = 0;
    OrderedMap<std::string, std::string> custom_data;
    JSON_FIELDS(id, dismissed, show_count, max_show_count, reference_name, placements, template_name, cooldown_seconds,
                session_delay_seconds, next_show_time, custom_data);
};

} // namespace Stonefray
