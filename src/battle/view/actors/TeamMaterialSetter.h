#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

class ModelRenderer;

/// Gives a block's models the colour of their side.
class TeamMaterialSetter : public Component {
public:
    void SetTeam(int team);

private:
    Color HomeTeamColour, OpponentTeamColour;
    std::vector<Ref<ModelRenderer>> m_renderers;

    DESCRIBE(TeamMaterialSetter, Component, HomeTeamColour, OpponentTeamColour, m_renderers);
};

} // namespace Stonefray
