/*
 * Stores which player owns an object and compares owners. IsLocalPlayer depends on the device's
 * own player index, so its answer can differ between devices.
 */
#include "battle/units/combat/TeamComponent.h"

#include "battle/sim/GameManager.h"

namespace Stonefray {

void TeamComponent::SetOwnerPlayerIndex(int playerIndex) {
    m_OwnerPlayerIndex = playerIndex;
    // Raised after the field is set, so listeners read the new owner.
    OnTeamChanged();
}

bool TeamComponent::IsLocalPlayer() const {
    return m_OwnerPlayerIndex == GameManager::s_LocalPlayerIndex;
}

TeamComponent* TeamComponent::Of(const GameObject* object) {
    return object ? object->GetComponentInChildren<TeamComponent>() : nullptr;
}

bool TeamComponent::AreSameTeam(const TeamComponent* a, const TeamComponent* b) {
    return a && b && a->m_OwnerPlayerIndex == b->m_OwnerPlayerIndex;
}

} // namespace Stonefray
