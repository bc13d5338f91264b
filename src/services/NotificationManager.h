#pragma once

#include "platform/services/OutsideService.h"

namespace Stonefray {

/// The device's notifications. A desktop has none, so the call is only recorded.
struct NotificationManager {
    static void AllowNotifications() { CallLog::Record("notifications", "allow", {}); }
};

} // namespace Stonefray
