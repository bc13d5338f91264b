#include "backend/startup/UpdateAvailablePopup.h"

#include "backend/core/Backend.h"
#include "engine/core/EngineLocal.h"
#include "ui/screens/MenuScreen.h"

namespace Stonefray {

bool UpdateAvailablePopup::IsShowing() {
    const UpdateAvailablePopup* shown = EngineLocal<Ref<UpdateAvailablePopup>>();
    return shown && shown->m_Popup->IsShowing();
}

void UpdateAvailablePopup::Show(std::string updateUrl) {
    EngineLocal<Ref<UpdateAvailablePopup>>() = this;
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
