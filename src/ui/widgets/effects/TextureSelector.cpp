/*
 * Draws a wipe as a grid of triangles in plain white, where each vertex takes its alpha from the
 * pattern's opacity at that point and from the progress. The selector swaps the pattern when its
 * index changes, which invalidates the graphic.
 */
#include "ui/widgets/effects/TextureSelector.h"

#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

namespace Stonefray {
namespace {

constexpr std::uint32_t GridSize = 24;
/// The part of the progress during which one point goes from clear to covered.
constexpr float Softness = 0.2f;

float OpacityAt(const Texture& texture, Vector2 fraction) {
    // Scaling by the size less one makes a fraction of 1 land on the last pixel, not past it.
    const Vector2Int pixel = fraction * Vector2(texture.Size() - 1);
    return static_cast<float>(texture.Pixels()[pixel.y * texture.Size().x + pixel.x].a) / 255;
}

} // namespace

Sprite* UITransitionEffect::TransitionTexture() const {
    return m_TransitionTexture;
}

void UITransitionEffect::SetTransitionTexture(Sprite* pattern) {
    m_TransitionTexture = pattern;
    Invalidate();
}

void UITransitionEffect::BuildMesh(UIMesh& mesh, const Rect& rect, float density) {
    if (!m_TransitionTexture || m_Progress <= 0)
        return;
    const TextureRegion white = Atlas::White();
    mesh.SetTexture(white.texture);
    for (std::uint32_t y = 0; y <= GridSize; ++y)
        for (std::uint32_t x = 0; x <= GridSize; ++x) {
            const Vector2 fraction = Vector2(x, y) / float{GridSize};
            const float turn = 1 - OpacityAt(m_TransitionTexture->Tile(), fraction);
            // The progress is stretched to 1.2 so that the clearest points finish too. An opaque
            // point, with turn 0, is covered by progress 0.17; a clear one, with turn 1, starts at
            // 0.83 and ends at 1.
            const float cover = InverseLerp(turn, turn + Softness, m_Progress * (1 + Softness));
            const std::uint32_t vertex = mesh.AddVertex(rect.Min() + rect.Size() * fraction, white.uv.Centre(),
                                                        Color32::From(Colour().WithAlpha(cover)));
            if (x > 0 && y > 0) {
                // A row has 25 vertices, so vertex 26 (x 1, y 1) has vertex 1 below it, and the
                // square's triangles are 0, 25, 26 and 0, 26, 1.
                const std::uint32_t below = vertex - GridSize - 1;
                mesh.AddTriangle(below - 1, vertex - 1, vertex);
                mesh.AddTriangle(below - 1, vertex, below);
            }
        }
}

void TextureSelector::Update() {
    // The stored index starts at -1, so a choice of 0 also counts as a change on the first update.
    if (std::exchange(m_currentTexture, SelectedTexture) != SelectedTexture && TransitionEffect && !Textures.empty())
        TransitionEffect->SetTransitionTexture(
            Textures[Clamp(SelectedTexture, 0, static_cast<int>(Textures.size()) - 1)]);
}

} // namespace Stonefray
