/*
 * Both popups end in a restart of the app. The update popup keeps the address given to Show until
 * UI_OnUpdate opens the store with it.
 */
#include "backend/startup/UpdateAvailablePopup.h"

#include "backend/core/Backend.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/UIInputController.h"

namespace Stonefray {

void UpdateAvailablePopup::Show(std::string updateUrl) {
    UIInputController::AnswerOverLoading(*m_Popup);
    m_UpdateUrl = std::move(updateUrl);
    m_Popup->ShowWhenFree();
}

void UpdateAvailablePopup::UI_OnUpdate() {
    Backend::Instance().GotoStore(m_UpdateUrl);
    Backend::Instance().RestartApp();
}

void AccountSuspendedPopup::UI_TryAgain() {
    Backend::Instance().RestartApp();
}

} // namespace Stonefray
