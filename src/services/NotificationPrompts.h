#pragma once

// The game's own ways of asking for notifications, ahead of the platform's question. No code calls them: content
// places them on screens and buttons, and a button that leads away from something worth a reminder asks softly.

#include "engine/core/GameObject.h"

namespace Stonefray {

/// Asks once, softly, whether the player would like reminders.
class NotificationOptInPopup : public Component {
public:
    /// Shows the registered popup, unless the player has been asked before.
    static void SoftPromptForPermission();
    void UI_Show();
    /// The soft prompt, for a button elsewhere that finds this popup as the nearest.
    void UI_SoftPrompt() { SoftPromptForPermission(); }

    DESCRIBE(NotificationOptInPopup, Component, UI_Show, UI_SoftPrompt);
};

/// For a button that says yes.
class NotificationEnabler : public Component {
public:
    void EnableNotifications();

    DESCRIBE(NotificationEnabler, Component, EnableNotifications);
};

/// Shows its object by whether notifications are allowed, as they were when it was created.
class EnabledBasedOnNotificationPermission : public Component {
public:
    void Awake() override;

private:
    bool ShowWhenEnabled = true;
    bool ShowWhenDisabled = false;

    DESCRIBE(EnabledBasedOnNotificationPermission, Component, ShowWhenEnabled, ShowWhenDisabled);
};

} // namespace Stonefray
