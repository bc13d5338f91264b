#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/render/models/Mesh.h"
#include "engine/render/models/ModelLook.h"

namespace Stonefray {

class Model;

/// Turns models into world-space triangles for one view.
///
/// Doing this on the processor puts any number of differently posed and coloured models in one draw call, spares a
/// software rasteriser the half of the faces that look away, and finds the silhouettes. Those are drawn as soft-edged
/// strips, which hides the jagged edges of the faces at a fraction of the cost of multisampling.
class ModelPainter {
public:
    /// The two lists may be the same one.
    void Paint(const Model& model, const Matrix4& localToWorld, const ModelLook& look, const View& view,
               DrawList& surfaces, DrawList& outlines);

private:
    struct Pose;

    void AddSurface(const Mesh::Part& part, const Pose& pose, const ModelLook& look);
    void AddOutline(const Mesh::Part& part, const Pose& pose, const ModelLook& look);

    // Kept between calls only so that painting does not allocate.
    std::vector<char> m_FacesEye;
    std::vector<int> m_VertexOfPoint;
    std::vector<Vertex> m_Surface;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Vertex> m_Outline;
};

} // namespace Stonefray
