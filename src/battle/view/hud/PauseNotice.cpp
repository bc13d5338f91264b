#include "battle/view/hud/PauseNotice.h"

#include "engine/core/Engine.h"
#include "engine/ui/Layout.h"

namespace Stonefray {

void PauseNotice::OnApplicationPause(bool paused) {
    GameObject* notice = m_Notice.Get();
    if (!notice)
        return;
    notice->SetActive(paused);
    Engine::SetPressResumes(paused);
    if (paused)
        Layout::Rebuild(*notice);
}

void PauseNotice::OnDisable() {
    Engine::SetPressResumes(false);
}

} // namespace Stonefray
