/*
 * Paints a model straight into the caller's lists while its inputs change, and replays recorded
 * triangles once they repeat. Recording waits for the second identical call, so a moving model
 * does not pay for copying its triangles.
 */
#include "engine/render/models/ModelRenderer.h"

#include "engine/core/EngineLocal.h"
#include "engine/core/GameObject.h"
#include "engine/render/models/ModelPainter.h"

#include <utility>

namespace Stonefray {

/// Most of a scene stands still under a still camera, so a model that is painted the same twice keeps its triangles.
struct ModelRenderer::LastPainting {
    // Whatever the painter's result depends on has to be in here, or an outdated painting would be
    // replayed.
    struct Inputs {
        ObjectId model = 0;
        Matrix4 localToWorld;
        ModelLook look;
        View view;

        bool operator==(const Inputs&) const = default;
    };

    Inputs inputs;
    bool kept = false;
    DrawList surfaces, outlines;
};

void ModelRenderer::Paint(const View& view, DrawList& triangles, DrawList& outlines) {
    if (!m_Model)
        return;
    if (!m_Last)
        m_Last = std::make_shared<LastPainting>();
    LastPainting& last = *m_Last;
    const LastPainting::Inputs inputs{
        m_Model.Id(), Owner().LocalToWorld(), {m_Color, m_TeamColor, m_Flash, m_Desaturate, m_Stage, m_Tile}, view};
    const auto paint = [&](DrawList& toSurfaces, DrawList& toOutlines) {
        EngineLocal<ModelPainter>().Paint(*m_Model, inputs.localToWorld, inputs.look, view, toSurfaces, toOutlines);
    };

    if (inputs != last.inputs) {
        last.inputs = inputs;
        last.kept = false;
        return paint(triangles, outlines);
    }
    // With unchanged inputs, the first call has painted directly, the second comes here with
    // `kept` false and records, and from the third on the recording is only appended.
    if (!std::exchange(last.kept, true)) {
        last.surfaces.Clear();
        last.outlines.Clear();
        paint(last.surfaces, last.outlines);
    }
    triangles.Append(last.surfaces);
    outlines.Append(last.outlines);
}

std::vector<ModelRenderer*> ModelRenderer::PiecesOf(const GameObject& root) {
    return root.GetComponentsInChildren<ModelRenderer>(Search::IncludeInactive);
}

} // namespace Stonefray
