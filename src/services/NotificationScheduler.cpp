/*
 * Works out from the local profile which reminders fall due later and hands each to
 * NotificationManager as a delay from now. A pass cancels everything, then runs one planner for
 * each kind that is switched on, provided there is a filled profile and permission, and ends by
 * reporting the switches on either path. The planners keep nothing between passes. Those that need
 * the game's tables do nothing until the global config has loaded.
 */
#include "services/NotificationScheduler.h"

#include "data/GlobalConfig.h"
#include "data/OfferUtils.h"
#include "data/ServerClock.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/GameTable.h"
#include "data/tables/OffersTable.h"
#include "foundation/LogFile.h"
#include "foundation/Translation.h"
#include "services/NotificationManager.h"
#include "services/analytics/events/AppEvents.h"
#include "ui/screens/MenuScreen.h"

namespace Stonefray::NotificationScheduler {
namespace {

using ChestSlotState = StonefrayUser::ChestSlotState;

// Slots 0 to 3 double as the ids ChestSlot0_Ready to ChestSlot3_Ready, so this count must stay in
// step with the start of NotificationType. A fifth slot would take id 4, which is FreeChest_Ready.
constexpr int ChestSlots = 4;
/// A chest that is nearly open needs no reminder.
constexpr double MinimumChestWaitSeconds = 30;
constexpr std::int64_t MinimumQuestWaitSeconds = 3601;
constexpr std::int64_t MinimumStaminaWaitSeconds = 3600;
/// A limited offer is brought back to mind an hour before it ends.
constexpr TimeSpan OfferWarning = TimeSpan::FromTicks(TimeSpan::TicksPerHour);

// The enum's number becomes the id that the manager gets, so Stamina_Recharged goes out as 6.
// Reordering the enum changes the ids.
void Schedule(std::string title, std::string body, TimeSpan delay, NotificationType id) {
    NotificationManager::Instance().ScheduleLocalNotification(
        {.TitleText = std::move(title), .BodyText = std::move(body), .Color = {0, 0, 0, 0}, .Delay = delay},
        static_cast<int>(id));
}

// Plans a reminder for each chest that is being unlocked, or one nudge after 24 hours when chests
// wait and none is unlocking.
void ScheduleChestNotifications(const StonefrayUser& user) {
    bool unlocking = false;
    bool waiting = false;
    for (int slot = 0; slot < ChestSlots; ++slot) {
        switch (user.GetChestSlotState(slot)) {
        case ChestSlotState::Empty: break;
        case ChestSlotState::Unlocking:
            // Set even when the chest is too nearly open for a reminder of its own, so that it
            // still holds back the nudge below.
            unlocking = true;
            // Slot 2 with 90 seconds left gets id 2 in 90 seconds; with 29 seconds left it gets
            // nothing.
            if (const TimeSpan left = user.GetChestSlotTimeToUnlock(slot);
                left.TotalSeconds() >= MinimumChestWaitSeconds)
                Schedule("Chest Unlocked!", "Your Chest is ready to open!", left, NotificationType(slot));
            break;
        case ChestSlotState::Locked:
        case ChestSlotState::ReadyToOpen: waiting = true; break;
        }
    }
    // Decided after the loop, because an unlocking chest in a later slot must silence the nudge
    // for a waiting one in an earlier slot.
    if (waiting && !unlocking)
        Schedule("Chests Available!", "Don't forget to start unlocking your chests!", TimeSpan::FromHours(24),
                 NotificationType::UnlockChests);
}

void ScheduleMiningNotifications(const StonefrayUser& user) {
    if (!GlobalConfig::HasInstance() || !GlobalConfig::Instance()->IsLoaded())
        return;
    const float rechargeTime =
        static_cast<float>(GlobalConfig::Instance()->GameTable().GameData().mining.stamina_recharge_time);
    const float missing = static_cast<float>(user.GetMaxMiningStamina()) - user.GetMiningStamina();
    // The recharge time is in seconds for each point. Missing 10 points at 600 seconds gives 6000
    // and a reminder, while 6 points give 3600, which the strict comparison below leaves out.
    // Stamina above the maximum would make the product negative, and the clamp turns that into 0.
    const auto seconds = static_cast<std::int64_t>(std::max(0.0f, missing * rechargeTime));
    if (seconds > MinimumStaminaWaitSeconds)
        Schedule("Stamina Recharged", "Your mining stamina is now fully charged. Time to get digging!",
                 TimeSpan::FromSeconds(static_cast<double>(seconds)), NotificationType::Stamina_Recharged);
}

void ScheduleQuestNotifications(const StonefrayUser& user) {
    // Quest start times are absolute Unix seconds, so the wait is taken against the server's clock
    // and not the device's.
    const std::int64_t now = ServerClock::ServerUTCSecondsUnixTime();
    for (int index = 0; index < user.NumQuestSlots(); ++index) {
        const QuestSlot* slot = user.QuestSlot(index);
        if (!slot || slot->m_QuestId == 0)
            continue;
        // A start 3600 seconds away is skipped and one 3601 away is scheduled. A start in the past
        // gives a negative wait and fails the same test.
        if (const std::int64_t wait = slot->m_StartTimeSeconds - now; wait >= MinimumQuestWaitSeconds)
            Schedule("Quest Ready", "New Quest available now.", TimeSpan::FromSeconds(static_cast<double>(wait)),
                     NotificationType::FreeChest_Ready);
    }
}

void ScheduleOfferNotifications(const StonefrayUser& user) {
    if (!GlobalConfig::HasInstance() || !GlobalConfig::Instance()->IsLoaded())
        return;
    for (const auto& [key, offer] : GlobalConfig::Instance()->OffersTable().Table()) {
        // An offer with no lifetime, with no state in this profile or on cooldown drops out before
        // its expiry is asked for.
        if (offer.lifetime_hours == 0 || !user.GetOfferState(offer.offer_id) || OfferUtils::IsOnCooldown(offer, user))
            continue;
        const TimeSpan left = user.GetTimeUntilOfferExpires(offer.offer_id);
        // Exactly one hour left is already too late, since the delay below would be zero.
        if (left <= OfferWarning || key.starts_with("daily_deal") || offer.meta.empty())
            continue;
        const std::string* title = offer.GetMeta("title");
        // With five hours left the reminder is set for four hours from now, when the one hour
        // named in the text remains.
        Schedule("Hurry!",
                 "Only 1 hour left to purchase Special Offer: " + GetTranslationIfAvailable(title ? *title : ""),
                 left - OfferWarning, NotificationType::FreeChest_Ready);
    }
}

/// The one profile there is, once a login has filled it.
const StonefrayUser* LocalProfile() {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    // The user object exists before any login, so an empty PlayerId is what marks it as unfilled.
    // Callers get null for that and have one thing to test.
    return user.PlayerId.empty() ? nullptr : &user;
}

} // namespace

// Returns a reference, so the switch is set by assigning to the result of the call.
bool& ScheduleTestNotification() {
    return EngineLocal<bool>();
}

void ScheduleAllNotifications() {
    LogFile::Msg("Trying to schedule local notifications");
    // Done before the checks and whatever they say, so that a pass without permission or profile
    // also withdraws the reminders of an earlier one.
    CancelAllNotifications();
    // Asked even when there is no profile, because the report at the end needs the answer.
    const bool allowed = NotificationManager::Instance().AreNotificationsEnabled();
    const StonefrayUser* user = LocalProfile();
    if (user && allowed) {
        if (NotificationTypeEnabled(user, PrefsKey_Chests))
            ScheduleChestNotifications(*user);
        if (NotificationTypeEnabled(user, PrefsKey_Mining))
            ScheduleMiningNotifications(*user);
        if (NotificationTypeEnabled(user, PrefsKey_Quests))
            ScheduleQuestNotifications(*user);
        if (NotificationTypeEnabled(user, PrefsKey_Store))
            ScheduleOfferNotifications(*user);
        // The exchange reads and clears the switch in one step. It sits inside the allowed branch,
        // so a refused pass leaves the switch set for a later one.
        if (std::exchange(ScheduleTestNotification(), false))
            Schedule("Local Notification", "Local notification test", TimeSpan::FromMinutes(1),
                     NotificationType::FreeChest_Ready);
    } else {
        LogFile::Msg(" Not scheduling local notifications");
    }
    SendNotificationSettingsAnalytic(user, allowed);
}

void CancelAllNotifications() {
    NotificationManager::Instance().CancelAllLocalNotifications();
}

bool NotificationTypeEnabled(const StonefrayUser* user, const char* prefKey) {
    return user && user->GetPreference(prefKey, true);
}

void SendNotificationSettingsAnalytic(const StonefrayUser* user, bool notificationsEnabled) {
    Analytics::Events::notification_settings(
        notificationsEnabled, NotificationTypeEnabled(user, PrefsKey_Chests),
        NotificationTypeEnabled(user, PrefsKey_Mining), NotificationTypeEnabled(user, PrefsKey_Quests),
        NotificationTypeEnabled(user, PrefsKey_Store), NotificationTypeEnabled(user, PrefsKey_Leaderboards))
        .Submit();
}

} // namespace Stonefray::NotificationScheduler

namespace Stonefray {

void NotificationPreferencesPopup::UI_Show() {
    if (auto* screen = GetComponentInParent<MenuScreen>(Search::IncludeInactive))
        screen->UI_Show();
}

void NotificationPreferencesPopup::UI_Save() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.SavePreferences();
    // Reported at once with the current permission, so a changed switch does not wait for the next
    // scheduling pass to be heard of.
    NotificationScheduler::SendNotificationSettingsAnalytic(&user,
                                                            NotificationManager::Instance().AreNotificationsEnabled());
}

} // namespace Stonefray
