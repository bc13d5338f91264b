#include "battle/view/camera/GameCamera.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/view/camera/Shake.h"

namespace Stonefray {

void GameCamera::Awake() {
    GameManager::OnPlayerAddedToGame.Add(this, [this](const Player& player) {
        if (player.IsLocalPlayer())
            SetPlayer(player.PlayerIndex());
    });
    if (auto* shake = GetComponentInChildren<Shake>())
        GameManager::Instance()->OnScreenShake.Add(shake, &Shake::Begin);
}

} // namespace Stonefray
