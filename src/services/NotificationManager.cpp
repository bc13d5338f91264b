/*
 * Turns requests for reminders into log lines and answers the permission question from the device
 * preferences. Scheduling and the blanket cancellation also go into the CallLog record, while a
 * permission request or a single cancellation reaches the log alone.
 */
#include "services/NotificationManager.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace Stonefray {

void NotificationManager::AllowNotifications() {
    Log::Info("Registering for local notifications");
}

void NotificationManager::ScheduleLocalNotification(const NotificationData& data, int id) {
    Log::Info("Schedule Notification with id {}: '{}' {} from now.", id, data.TitleText, data.Delay.ToString());
    CallLog::Record("notifications", "schedule",
                    {{"id", id}, {"title", data.TitleText}, {"delay", data.Delay.ToString()}});
}

void NotificationManager::CancelLocalNotification(int id) {
    Log::Info("Canceling notification with id {}", id);
}

void NotificationManager::CancelAllLocalNotifications() {
    Log::Info("Canceling all local notifications");
    CallLog::Record("notifications", "cancel_all");
}

bool NotificationManager::AreNotificationsEnabledInternal() {
    // A missing preference reads as "allow", and a value other than exactly "deny" counts as
    // permission.
    return Preferences::GetString(DesktopPermissionKey, "allow") != "deny";
}

bool NotificationManager::AreNotificationsEnabled() {
    const bool enabled = AreNotificationsEnabledInternal();
    // Listeners run before the caller gets its answer.
    OnNotificationPermissionChanged(enabled);
    return enabled;
}

void NotificationManager::SetSoftOptIn(bool enable) {
    // Storing 0 still creates the key, so HasSetSoftOptIn is true after a no as well as after a
    // yes.
    Preferences::SetInt(SoftOptInKey, enable ? 1 : 0);
}

bool NotificationManager::HasSetSoftOptIn() {
    return Preferences::HasKey(SoftOptInKey);
}

} // namespace Stonefray
