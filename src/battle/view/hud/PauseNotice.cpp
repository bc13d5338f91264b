#include "battle/view/hud/PauseNotice.h"

#include "engine/ui/Layout.h"

namespace Stonefray {

void PauseNotice::OnApplicationPause(bool paused) {
    GameObject* notice = m_Notice.Get();
    if (!notice)
        return;
    notice->SetActive(paused);
    if (paused)
        Layout::Rebuild(*notice);
}

} // namespace Stonefray
