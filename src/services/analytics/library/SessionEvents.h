#pragma once

// The events that the library sends of its own accord.

#include "services/analytics/library/Record.h"

namespace Stonefray::Quillmark::Analytics::SessionEvents {

// These four have no fields.
constexpr EventType Install{"Install", 1};
constexpr EventType SessionHeartbeat{"SessionHeartbeat", 1};
constexpr EventType Background{"Background", 1};
constexpr EventType Foreground{"Foreground", 1};

/// Describes the device and the build.
struct SessionStart {
    static constexpr EventType Type{"SessionStart", 1};

    void Fields(Record& record) const;
};

struct Tracking {
    static constexpr EventType Type{"Tracking", 1};

    std::optional<std::string> advertising_id;
    std::optional<std::string> user_id;

    void Fields(Record& record) const { record.Add("advertising_id", advertising_id).Add("user_id", user_id); }
};

} // namespace Stonefray::Quillmark::Analytics::SessionEvents
