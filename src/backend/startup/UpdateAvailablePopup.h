#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

class MenuScreen;

/// Sends the player to the store for a version that the backend requires.
class UpdateAvailablePopup : public Component {
public:
    void Show(std::string updateUrl);
    void UI_OnUpdate();

private:
    Ref<MenuScreen> m_Popup;

    std::string m_UpdateUrl;

    DESCRIBE(UpdateAvailablePopup, Component, m_Popup, UI_OnUpdate);
};

/// Tells a player who has been locked out, and lets them try again.
class AccountSuspendedPopup : public Component {
public:
    void UI_TryAgain();

    DESCRIBE(AccountSuspendedPopup, Component, UI_TryAgain);
};

} // namespace Stonefray
