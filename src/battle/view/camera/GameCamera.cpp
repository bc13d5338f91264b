/*
 * Awake subscribes to two events: the local player's arrival turns the rig, and a screen shake
 * starts the Shake found at or below it. A Zoom look sets the orthographic size of the camera
 * found the same way.
 */
#include "battle/view/camera/GameCamera.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/view/camera/Shake.h"
#include "engine/render/Camera.h"

namespace Stonefray {

void GameCamera::Awake() {
    GameManager::OnPlayerAddedToGame.Add(this, [this](const Player& player) {
        // The opponent's arrival must not turn the rig.
        if (player.IsLocalPlayer())
            SetPlayer(player.PlayerIndex());
    });
    if (auto* shake = GetComponentInChildren<Shake>())
        GameManager::Instance()->OnScreenShake.Add(shake, &Shake::Begin);
}

void GameCamera::OnLook(const LookEvent& event) {
    if (Camera* camera = GetComponentInChildren<Camera>(); camera && event.kind == LookEvent::Kind::Zoom)
        camera->m_OrthographicSize = event.value;
}

} // namespace Stonefray
