#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

class ModelRenderer;

/// Gives a block's models the colour of their side.
class TeamMaterialSetter : public Component {
public:
    void SetTeam(int team);
    /// For a model that is added in code.
    void AddRenderer(Ref<ModelRenderer> renderer) { m_renderers.push_back(renderer); }

private:
    Color HomeTeamColour, OpponentTeamColour;
    std::vector<Ref<ModelRenderer>> m_renderers;

    DESCRIBE(TeamMaterialSetter, Component, HomeTeamColour, OpponentTeamColour, m_renderers);
};

} // namespace Stonefray
