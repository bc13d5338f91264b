/*
 * Shows the pause notice with the text that suits the opponent, and lets a press resume the game
 * while it is up.
 */
#include "battle/view/hud/PauseNotice.h"

#include "battle/sim/Player.h"
#include "engine/core/Engine.h"
#include "engine/ui/Layout.h"

namespace Stonefray {

void PauseNotice::OnApplicationPause(bool paused) {
    GameObject* notice = m_Notice.Get();
    if (!notice)
        return;
    if (paused) {
        const Ref<Player> opponent = Player::GetRemotePlayer();
        const bool againstAPerson = opponent && !opponent->m_IsAI;
        if (GameObject* text = m_WaitsText.Get())
            text->SetActive(!againstAPerson);
        if (GameObject* text = m_OpponentWaitsText.Get())
            text->SetActive(againstAPerson);
    }
    notice->SetActive(paused);
    Engine::SetPressResumes(paused);
    // The rebuild comes last, when the notice is active and its text chosen, so it measures what
    // is shown.
    if (paused)
        Layout::Rebuild(*notice);
}

void PauseNotice::OnDisable() {
    Engine::SetPressResumes(false);
}

} // namespace Stonefray
