/*
 * Compares the local player's hit points with the last reading; a drop starts a countdown during
 * which the image shows.
 */
#include "battle/view/input/UIHurtFlash.h"

#include "battle/sim/Player.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"

namespace Stonefray {

void UIHurtFlash::Update() {
    const Ref<Player> player = Player::GetLocalPlayer();
    if (!player)
        return;
    m_PlayTime = std::max(m_PlayTime - Time::Delta(), 0.0f);
    // The first reading is compared with 0, so it isn't a loss.
    if (player->HitPoints < std::exchange(m_PrevHitPoints, player->HitPoints)) {
        m_PlayTime = 1;
        Tweens::Restart(Owner());
    }
    GetComponent<Image>()->SetEnabled(m_PlayTime > 0);
}

} // namespace Stonefray
