#pragma once

#include "engine/render/models/Model.h"
#include "engine/ui/Graphic.h"

namespace Stonefray {

/// Draws a model among the graphics of an overlay canvas, seen along z and turned as its object is. One unit of the
/// model is one unit of the object, so give it a scale. The faces are sorted rather than depth-tested, which suits
/// simple models; show others through a camera and a RawImage.
class CanvasMeshRenderer : public Graphic {
public:
    CanvasMeshRenderer() { SetRaycastTarget(false); }

    Model* GetMesh() const { return m_Mesh; }
    void SetMesh(Model* mesh);

    Placement PlaceMesh(const Placement& flat) const override;

protected:
    void BuildMesh(UIMesh& mesh, const Rect& rect, float density) override;
    bool IsMeshOutdated() override;

private:
    ModelRef m_Mesh;

    Quaternion m_ShownRotation{1, 0, 0, 0};

    DESCRIBE(CanvasMeshRenderer, Graphic, m_Mesh, SetMesh);
};

/// The same for a model that never changes.
class UI3DMesh final : public CanvasMeshRenderer {
public:
    void ResetData() { Invalidate(); }
    void OnEnable() override { ResetData(); }

    DESCRIBE(UI3DMesh, CanvasMeshRenderer);
};

} // namespace Stonefray
