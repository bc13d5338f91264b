/*
 * Colours each model by whether the given team equals the local player's index, and passes over
 * list entries that are empty.
 */
#include "battle/view/actors/TeamMaterialSetter.h"

#include "battle/sim/GameManager.h"
#include "engine/render/models/ModelRenderer.h"

namespace Stonefray {

void TeamMaterialSetter::SetTeam(int team) {
    for (ModelRenderer* renderer : m_renderers)
        if (renderer)
            renderer->m_TeamColor = team == GameManager::s_LocalPlayerIndex ? HomeTeamColour : OpponentTeamColour;
}

} // namespace Stonefray
