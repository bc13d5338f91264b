#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

class MenuScreen;

/// Tells a player that the file which proves this device to be theirs is damaged. It is left alone, so that a copy
/// put back in its place restores the account; only the player's own choice begins a new one.
class DeviceIdPopup : public Component {
public:
    /// Calls back once the player has chosen to begin anew and the damaged file is out of the way.
    void Show(Callback<> onNewPlayer);
    void UI_TryAgain();
    void UI_NewPlayer();

private:
    Ref<MenuScreen> m_Screen;
    Callback<> m_OnNewPlayer;

    DESCRIBE(DeviceIdPopup, Component, m_Screen, UI_TryAgain, UI_NewPlayer);
};

} // namespace Stonefray
