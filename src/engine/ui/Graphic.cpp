#include "engine/ui/Graphic.h"

#include "engine/render/Atlas.h"

namespace Stonefray {

void Graphic::SetColour(Color colour) {
    if (std::exchange(m_Colour, colour).WithAlpha(1) != colour.WithAlpha(1))
        Invalidate();
}

const UIMesh& Graphic::MeshAt(float density) {
    const Rect rect = Rectangle().LocalRect();
    if (IsMeshOutdated() || m_Dirty || rect != m_BuiltRect || density != m_BuiltDensity ||
        m_BuiltGeneration != Atlas::Generation()) {
        m_Dirty = false;
        m_BuiltRect = rect;
        m_BuiltDensity = density;
        m_BuiltGeneration = Atlas::Generation();
        m_Mesh.Clear();
        BuildMesh(m_Mesh, rect, density);
        m_Bounds = m_Mesh.Bounds();
    }
    return m_Mesh;
}

float Graphic::ChooseDensity(float pixels, float usual) {
    // Something that first shows this small is popping up, and will soon have its usual size.
    constexpr float PoppingUp = 0.4f;
    constexpr float StepsPerDoubling = 3;
    constexpr float MostDoublings = 2;

    const float scale = pixels / usual;
    const bool isSteady = Approximately(std::exchange(m_LastPixels, pixels), pixels);
    if (Approximately(scale, 1) || (m_BuiltDensity == 0 && scale < PoppingUp))
        return usual;
    // While the scale is animated, one copy serves unless it has become far too coarse.
    if (m_BuiltDensity > 0 && !isSteady && pixels < 2 * m_BuiltDensity)
        return m_BuiltDensity;
    const float doublings = std::round(std::log2(scale) * StepsPerDoubling) / StepsPerDoubling;
    return usual * std::exp2(Clamp(doublings, -MostDoublings, MostDoublings));
}

} // namespace Stonefray
