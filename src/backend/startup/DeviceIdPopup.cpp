/*
 * Holds the login back while a damaged device id waits for the player's choice: one button
 * restarts the app, the other sets the file aside and runs the stored callback.
 */
#include "backend/startup/DeviceIdPopup.h"

#include "backend/core/Backend.h"
#include "foundation/LogFile.h"
#include "platform/backend/BackendConnection.h"
#include "ui/screens/MenuScreen.h"

namespace Stonefray {

void DeviceIdPopup::Show(Callback<> onNewPlayer) {
    LogFile::Msg("The device id is damaged: asking the player");
    m_OnNewPlayer = std::move(onNewPlayer);
    m_Screen->ShowWhenFree();
}

void DeviceIdPopup::UI_TryAgain() {
    m_Screen->UI_Close();
    Backend::Instance().RestartApp();
}

void DeviceIdPopup::UI_NewPlayer() {
    BackendConnection::Instance().SetAsideDeviceId();
    m_Screen->UI_Close();
    // The member is emptied before the callback runs, so a callback that shows this popup again
    // keeps its new one.
    std::exchange(m_OnNewPlayer, {})();
}

} // namespace Stonefray
