#pragma once

// The phone's local notifications: whether the player allows them, and reminders to deliver while the game is away.
// A desktop delivers none. Its implementation, which is this class's own, writes each call to the log, and its
// answer to the permission question is the device preference "notifications_permission" ("deny" refuses).

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "platform/services/OutsideService.h"

namespace Stonefray {

class NotificationManager : public OutsideService<NotificationManager> {
public:
    struct NotificationData {
        std::string TitleText;
        std::string BodyText;
        /// The small icon's accent.
        Color Color;
        /// From now.
        TimeSpan Delay;
    };

    static constexpr char SoftOptInKey[] = "soft_notification_opt_in";
    static constexpr char DesktopPermissionKey[] = "notifications_permission";

    /// Raised with every answer to AreNotificationsEnabled, even one that has not changed.
    Event<bool> OnNotificationPermissionChanged;

    /// Asks the player for permission, where the platform asks at all.
    virtual void AllowNotifications();
    virtual void ScheduleLocalNotification(const NotificationData& data, int id);
    virtual void CancelLocalNotification(int id);
    virtual void CancelAllLocalNotifications();

    bool AreNotificationsEnabled();

    /// Whether the player has said yes to the game's own question, which comes before the platform's.
    static void SetSoftOptIn(bool enable);
    static bool HasSetSoftOptIn();
    static bool GetSoftOptIn() { return true; }

protected:
    virtual bool AreNotificationsEnabledInternal();
};

} // namespace Stonefray
