#pragma once

// Reminders for while the game is away: each time it goes to the background they are worked out afresh from the
// local profile, and each time it comes back they are all withdrawn. Each kind has a switch among the profile's
// preferences, which the server keeps, and which counts as on until the player turns it off.

#include "engine/core/GameObject.h"

namespace Stonefray {

class StonefrayUser;

namespace NotificationScheduler {

inline constexpr char PrefsKey_Chests[] = "notify_chests";
inline constexpr char PrefsKey_Mining[] = "notify_mining";
inline constexpr char PrefsKey_Quests[] = "notify_quests";
inline constexpr char PrefsKey_Store[] = "notify_store";
/// Only reported: no reminder is about the leaderboards or friends.
inline constexpr char PrefsKey_Leaderboards[] = "notify_leaderboards";
inline constexpr char PrefsKey_Friends[] = "notify_friends";

/// The ids under which reminders are scheduled. Quests, offers and the test all share one, so that each replaces the
/// one before it.
enum class NotificationType {
    ChestSlot0_Ready,
    ChestSlot1_Ready,
    ChestSlot2_Ready,
    ChestSlot3_Ready,
    FreeChest_Ready,
    UnlockChests,
    Stamina_Recharged,
    Tutorial
};

/// A developer's switch: one test reminder at the next pass, which clears it.
bool& ScheduleTestNotification();

void ScheduleAllNotifications();
void CancelAllNotifications();
/// None for a user stands for no profile, and reports every switch as off.
void SendNotificationSettingsAnalytic(const StonefrayUser* user, bool notificationsEnabled);
bool NotificationTypeEnabled(const StonefrayUser* user, const char* prefKey);

} // namespace NotificationScheduler

/// Where the player chooses which reminders they want. Its switches change the local profile until Save sends them.
class NotificationPreferencesPopup : public Component {
public:
    void UI_Show();
    void UI_Save();

    DESCRIBE(NotificationPreferencesPopup, Component, UI_Show, UI_Save);
};

} // namespace Stonefray
