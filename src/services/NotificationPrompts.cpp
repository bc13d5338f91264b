/*
 * Leads the player from the game's own question to the platform's. The soft prompt marks itself as
 * used and shows the registered popup, the yes button records the answer and then asks the
 * platform, and a third component switches its object by the permission.
 */
#include "services/NotificationPrompts.h"

#include "services/NotificationManager.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"

namespace Stonefray {

void NotificationOptInPopup::SoftPromptForPermission() {
    if (NotificationManager::HasSetSoftOptIn())
        return;
    // Written before the popup is looked up, so the prompt counts as used even when no popup is
    // registered. A later yes overwrites the 0 with 1.
    NotificationManager::SetSoftOptIn(false);
    if (auto* popup =
            ScreenRegistry::Instance() ? ScreenRegistry::Instance()->GetScreen<NotificationOptInPopup>() : nullptr)
        popup->UI_Show();
}

void NotificationOptInPopup::UI_Show() {
    if (auto* screen = GetComponentInParent<MenuScreen>(Search::IncludeInactive))
        screen->UI_Show();
}

void NotificationEnabler::EnableNotifications() {
    NotificationManager::SetSoftOptIn(true);
    NotificationManager::Instance().AllowNotifications();
}

void EnabledBasedOnNotificationPermission::Awake() {
    Owner().SetActive(NotificationManager::Instance().AreNotificationsEnabled() ? ShowWhenEnabled : ShowWhenDisabled);
}

} // namespace Stonefray
