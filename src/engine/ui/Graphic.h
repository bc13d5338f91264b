#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMesh.h"

namespace Stonefray {

/// Something that a canvas draws. Its mesh is kept until its rectangle, its sharpness or its settings change.
class Graphic : public UIComponent {
public:
    Color Colour() const { return m_Colour; }
    void SetColour(Color colour);
    float Alpha() const { return m_Colour.a; }
    void SetAlpha(float alpha) { m_Colour.a = alpha; }
    /// 0 is in colour, 1 is grey.
    float Desaturate() const { return m_Desaturate; }
    void SetDesaturate(float amount) { m_Desaturate = amount; }
    /// Multiplies the colour; a control uses it to show its state.
    Color Tint() const { return m_Tint; }
    void SetTint(Color tint) { m_Tint = tint; }
    bool IsAdditive() const { return m_Additive; }
    /// Whether it stops touches.
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    /// In the object's own space, for drawing at `density` pixels to the unit.
    const UIMesh& MeshAt(float density);
    /// Where the mesh goes, given where the object lies on the canvas.
    virtual Placement PlaceMesh(const Placement& flat) const { return flat; }
    /// Of the last mesh.
    const Rect& MeshBounds() const { return m_Bounds; }
    /// The density to draw at, when one unit covers `pixels` and would cover `usual` if nothing were scaled.
    float ChooseDensity(float pixels, float usual);

    void Awake() override { Rectangle(); }
    void OnFieldWritten() override { Invalidate(); }

protected:
    /// The canvas applies alpha, tint and greyness afterwards.
    virtual void BuildMesh(UIMesh& mesh, const Rect& rect, float density) = 0;
    /// Asked before each drawing, for a mesh that depends on something that gives no notice of its changes.
    virtual bool IsMeshOutdated() { return false; }
    void Invalidate() { m_Dirty = true; }
    Color32 OpaqueColour() const { return Color32::From(m_Colour.WithAlpha(1)); }

private:
    Color m_Colour;
    float m_Desaturate = 0;
    bool m_Additive = false;
    bool m_RaycastTarget = true;

    Color m_Tint;
    UIMesh m_Mesh;
    Rect m_Bounds;
    Rect m_BuiltRect;
    float m_BuiltDensity = 0;
    int m_BuiltGeneration = 0;
    float m_LastPixels = 0;
    bool m_Dirty = true;

    DESCRIBE(Graphic, UIComponent, m_Colour, m_Desaturate, m_Additive, m_RaycastTarget, SetColour, Alpha, SetAlpha,
             SetDesaturate);
};

} // namespace Stonefray
