/*
 * Flattens canvas layers into a draw list, back to front. DrawOverlay and DrawWorld choose the
 * layers, and a Painter made for that one call walks them and places, tints, clips and appends the
 * meshes of their graphics. Overlay layers are walked in screen pixels; world layers are walked in
 * their own units and moved into the world at the very end. FindCuts leaves its result in m_Cuts
 * for Submit, so Submit must follow the test of the same graphic.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace Stonefray::CanvasPainter {
namespace {

/// Anything fainter rounds to nothing.
constexpr float LeastAlpha = 1.0f / 512;
/// How far an outline or a shadow may stick out of its graphic's rectangle, in the graphic's units.
constexpr float Overhang = 32;

// Treats 255 as one and rounds to the nearest: 255 times 255 stays 255, and 128 times 128 gives
// 64.
std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

/// Moves an upright graphic by less than a pixel, so that its texels fall on the screen's pixels.
void SnapToPixels(Placement& placement, const Rect& rect, float density) {
    // A rotated or mirrored graphic, or one whose mesh was built for another density, is left
    // alone. Otherwise the corner goes to the nearest whole pixel: 10.3 moves to 10 and 10.5 to
    // 11. The extra hundredth sends a corner just short of a half up as well, so that small
    // rounding errors do not make it jump.
    if (placement.right.y == 0 && Approximately(placement.right.x, density)) {
        const Vector2 corner = placement.Apply(rect.Min());
        placement.origin += glm::floor(corner + 0.51f) - corner;
    }
}

class Painter {
public:
    explicit Painter(DrawList& list) : m_List(list) {}

    void DrawOverlay(const Canvas& layer) {
        m_UsualDensity = Canvas::ScaleFactor();
        Draw(layer, Placement::Of(layer.Owner().LocalToWorld()));
    }

    void DrawInWorld(const Canvas& layer, const View& view) {
        const GameObject& object = layer.Owner();
        const Vector3 scale = object.WorldScale();
        // Facing the camera replaces the x and y axes but keeps the position and the scale. The
        // matrix is applied in Submit, after clipping.
        m_ToWorld = object.LocalToWorld();
        if (layer.RootCanvas().FacesCamera()) {
            (*m_ToWorld)[0] = Vector4(view.right * scale.x, 0);
            (*m_ToWorld)[1] = Vector4(view.up * scale.y, 0);
        }
        m_Mode = layer.RootCanvas().DrawsOnTop() ? DrawMode::OnTop : DrawMode::InScene;
        m_PixelsPerUnit = std::abs(scale.x) / view.PixelSizeAt(object.Position());
        m_UsualDensity = Canvas::ScaleFactor();
        // A scale of zero, or a pixel size of zero, leaves no usable density, so the layer is
        // skipped.
        if (m_PixelsPerUnit > 0 && std::isfinite(m_PixelsPerUnit))
            Draw(layer, {});
    }

private:
    void Draw(const Canvas& layer, const Placement& placement) {
        WalkCanvas(layer, placement, [this](const CanvasNode& node) {
            // Alpha can only shrink on the way down, so nothing below a faint object could be
            // visible either.
            if (node.alpha < LeastAlpha)
                return false;
            for (const auto& component : node.object->Components())
                if (auto* graphic = ComponentCast<Graphic>(*component); graphic && graphic->IsActiveAndEnabled())
                    Draw(*graphic, node);
            return true;
        });
    }

    void Draw(Graphic& graphic, const CanvasNode& node) {
        const float alpha = node.alpha * Clamp01(graphic.Alpha()) * graphic.Tint().a;
        const Rect rect = graphic.Rectangle().LocalRect();
        // Tested before the mesh is asked for, so that the rows of a long list are built only as they come near.
        const Rect reach = Inset(rect, {-Overhang, -Overhang, -Overhang, -Overhang});
        if (alpha < LeastAlpha || (rect.width > 0 && rect.height > 0 && !FindCuts(reach, node.placement, node.clip)))
            return;

        // The root of the area's magnification is the average scale along a side: axes of length 2
        // and 2 give a determinant of 4, hence 2. For an overlay that is already pixels per unit,
        // as m_PixelsPerUnit stays 1.
        const float pixels = std::sqrt(std::abs(node.placement.Determinant())) * m_PixelsPerUnit;
        const float density = graphic.ChooseDensity(pixels, m_UsualDensity);
        const UIMesh& mesh = graphic.MeshAt(density);
        Placement placement = graphic.PlaceMesh(node.placement);
        if (!m_ToWorld)
            SnapToPixels(placement, rect, density);
        // Tested again with the mesh's real bounds and final placement. This also replaces the
        // cuts found for the roomier rectangle above, and Submit uses these.
        if (mesh.Vertices().empty() || !FindCuts(graphic.MeshBounds(), placement, node.clip))
            return;

        m_Placed = mesh;
        const Color32 tint = Color32::From(graphic.Tint().WithAlpha(alpha));
        const std::uint8_t desaturate = Color32::Byte(graphic.Desaturate());
        const std::uint8_t additive = graphic.IsAdditive() ? 255 : 0;
        for (Vertex& vertex : m_Placed.Vertices()) {
            vertex.position = Vector3(placement.Apply(vertex.position), 0);
            vertex.color = {Multiply(vertex.color.r, tint.r), Multiply(vertex.color.g, tint.g),
                            Multiply(vertex.color.b, tint.b), Multiply(vertex.color.a, tint.a)};
            vertex.desaturate = desaturate;
            vertex.additive = additive;
        }
        Submit();
    }

    /// Notes the sides that cut through a rectangle. False if none of it can be seen.
    bool FindCuts(const Rect& local, const Placement& placement, std::span<const HalfPlane> clip) {
        const Rect bounds = placement.Bounds(local);
        // World layers skip this test, since their coordinates here are canvas units and not
        // pixels.
        if (!m_ToWorld && (bounds.Max().x < 0 || bounds.Max().y < 0 || bounds.x > m_Screen.x || bounds.y > m_Screen.y))
            return false;
        m_Cuts.clear();
        for (const HalfPlane& side : clip) {
            // Compares the centre's depth with how far the box reaches along the normal. For a
            // side that keeps x above 100, a box from 80 to 120 has depth 0 and spread 20, so it
            // is cut; one from 60 to 100 is wholly outside, and one from 120 to 160 needs no cut.
            // The normal need not have unit length, as both values scale with it.
            const float depth = side.Depth(bounds.Centre());
            const float spread = glm::dot(glm::abs(side.normal), bounds.Size()) / 2;
            if (depth <= -spread)
                return false;
            if (depth < spread)
                m_Cuts.push_back(side);
        }
        return true;
    }

    void Submit() {
        UIMesh* mesh = &m_Placed;
        if (!m_Cuts.empty()) {
            m_Cut.Clear();
            m_Cut.AddClipped(m_Placed, m_Cuts);
            mesh = &m_Cut;
        }
        if (m_ToWorld)
            for (Vertex& vertex : mesh->Vertices())
                vertex.position = Vector3(*m_ToWorld * Vector4(Vector3(vertex.position), 1));
        mesh->AppendTo(m_List, m_Mode);
    }

    DrawList& m_List;
    Vector2 m_Screen = Screen::Size();
    /// Only for a world canvas, which is walked in its own space.
    std::optional<Matrix4> m_ToWorld;
    DrawMode m_Mode = DrawMode::OnTop;
    float m_PixelsPerUnit = 1;
    float m_UsualDensity = 1;

    std::vector<HalfPlane> m_Cuts;
    UIMesh m_Placed, m_Cut;
};

} // namespace

void DrawOverlay(DrawList& list) {
    // Routines that wait for the end of the frame run after its layout, and may have added to the UI.
    Layout::Flush();
    Painter painter(list);
    for (const Canvas* layer : Canvas::Layers())
        if (layer->IsOverlay())
            painter.DrawOverlay(*layer);
}

void DrawWorld(const Camera& camera, DrawList& list) {
    std::vector<Canvas*> layers = Canvas::Layers();
    std::erase_if(layers, [&](const Canvas* layer) { return layer->IsOverlay() || !camera.Sees(layer->Owner()); });
    const View view = camera.CurrentView();
    // Depth is negated so that, within a sort order, farther layers come first and nearer ones
    // cover them: depth 12 is drawn before depth 5.
    std::ranges::stable_sort(layers, {}, [&](const Canvas* layer) {
        return std::pair(layer->SortOrder(), -view.DepthOf(layer->Owner().Position()));
    });

    Painter painter(list);
    for (const Canvas* layer : layers)
        painter.DrawInWorld(*layer, view);
}

} // namespace Stonefray::CanvasPainter
