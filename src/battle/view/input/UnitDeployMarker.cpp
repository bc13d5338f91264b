/*
 * Gives a placed marker its id, takes in the preview object and turns a clock hand with game time.
 * Configure comes before StartClock, as it stores whether a clock is wanted and hides it; Update
 * turns the hand once StartClock has shown it.
 */
#include "battle/view/input/UnitDeployMarker.h"

#include "battle/sim/GameManager.h"
#include "engine/animation/Animator.h"

namespace Stonefray {

// Player 0 gets 1, 2, 3 and so on, player 1 gets 65537, 65538 and so on.
int UnitDeployMarker::GenerateMarkerId() {
    if (s_MarkerId == -1)
        s_MarkerId = GameManager::s_LocalPlayerIndex << 16;
    return ++s_MarkerId;
}

void UnitDeployMarker::Configure(GameObject* previewObject, bool showClock, bool snapPreviewObjectPosition) {
    m_MarkerID = GenerateMarkerId();
    m_showClock = showClock;
    m_ClockObject->SetActive(false);
    if (!previewObject)
        return;
    previewObject->SetParent(&Owner());
    if (snapPreviewObjectPosition)
        previewObject->SetLocalPosition({});
    if (auto* animator = previewObject->GetComponentInChildren<Animator>())
        animator->SetTrigger("Idle");
}

void UnitDeployMarker::StartClock() {
    if (!m_showClock)
        return;
    m_ClockObject->SetActive(true);
    m_PlaceTime = GameManager::Instance()->GameTime();
}

void UnitDeployMarker::Update() {
    if (!m_showClock || !m_ClockObject->ActiveSelf())
        return;
    Vector3 angles = m_HandTransform->LocalEuler();
    // A quarter of a unit of game time gives -90 degrees; from one unit on, the hand rests at
    // -360.
    angles.z = -360 * Clamp01((GameManager::Instance()->GameTime() - m_PlaceTime).ToFloat());
    m_HandTransform->SetLocalEuler(angles);
}

} // namespace Stonefray
