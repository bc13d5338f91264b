/*
 * Draws flat ribbons through a row of points, for lines and for the trails of moving objects. A
 * line copies its stored points on each paint, moves them into the world if they are local and
 * then adds kinks, while a trail gathers its object's places in LateUpdate. Both end in
 * PaintRibbon, which lays a quad between neighbouring points and turns it towards the eye.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/View.h"
#include "engine/render/sprites/SpriteQuad.h"

#include <random>

namespace Stonefray {
namespace {

constexpr float KinksPerUnit = 2.5f;
constexpr int MaxKinks = 64;
constexpr float CracklesPerSecond = 18;

/// Has a generator of its own, so that drawing or not drawing leaves the game's chances alone.
std::vector<Vector3> Crackled(const std::vector<Vector3>& points, float jitter, ObjectId seed) {
    // The seed changes only 18 times a second, so frames painted at 1.00 and 1.05 seconds (both
    // round down to 18) show the same kinks.
    std::mt19937 generator(static_cast<std::uint32_t>(seed * 977 + FloorToInt(Time::Now() * CracklesPerSecond)));
    std::uniform_real_distribution<float> stray(-jitter, jitter);
    std::vector<Vector3> kinked{points.front()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        // At least 2 steps give even a short stretch one kink; a stretch of 2 units has 5 steps
        // and so 4 kinks.
        const int steps = Clamp(CeilToInt(glm::distance(points[i - 1], points[i]) * KinksPerUnit), 2, MaxKinks);
        for (int step = 1; step < steps; ++step)
            kinked.push_back(Lerp(points[i - 1], points[i], static_cast<float>(step) / steps) +
                             Vector3{stray(generator), stray(generator), stray(generator)});
        kinked.push_back(points[i]);
    }
    return kinked;
}

} // namespace

void RibbonRenderer::PaintRibbon(std::span<const Vector3> points, float endWidth, const View& view,
                                 DrawList& triangles) const {
    if (points.size() < 2 || !(m_Color.a > 0))
        return;
    const TextureRegion region = SpriteQuad::RegionOf(m_Sprite, Vector2(m_Width / view.PixelSizeAt(points.front())));
    const DrawState state{.texture = region.texture, .mode = DrawMode::InScene};
    const Rect& uv = region.uv;
    Vertex vertex{.color = Color32::From(m_Color),
                  .desaturate = Color32::Byte(m_Desaturate),
                  .additive = Color32::Byte(m_Additive)};

    const std::size_t last = points.size() - 1;
    std::array<Vertex, 4> quad;
    for (std::size_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / last;
        const Vector3 tangent = points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0];
        const Vector3 side = Normalised(glm::cross(tangent, view.TowardsEye(points[i]))) *
                             (m_Width * LerpUnclamped(1.0f, endWidth, along) / 2);
        // The far edge of the last quad becomes the near edge of this one, which leaves no gap;
        // the first point only sets up an edge.
        quad = {quad[3], quad[2], vertex, vertex};
        quad[2].position = points[i] + side;
        quad[2].uv = {uv.x + uv.width * along, uv.y + uv.height};
        quad[3].position = points[i] - side;
        quad[3].uv = {uv.x + uv.width * along, uv.y};
        if (i > 0)
            triangles.AddQuads(state, quad);
    }
}

void LineRenderer::SetPosition(int index, Vector3 point) {
    // A gap is filled with the new point: index 4 on a line of 2 points adds three copies.
    if (index >= std::ssize(m_Points))
        m_Points.resize(index + 1, point);
    m_Points.at(index) = point;
}

void LineRenderer::Paint(const View& view, DrawList& triangles, DrawList&) {
    std::vector<Vector3> points = m_Points;
    if (!m_WorldSpace)
        for (Vector3& point : points)
            point = Owner().TransformPoint(point);
    if (m_Jitter > 0 && !points.empty())
        points = Crackled(points, m_Jitter, Owner().InstanceId());
    PaintRibbon(points, 1, view, triangles);
}

void TrailRenderer::OnEnable() {
    RibbonRenderer::OnEnable();
    m_Places.clear();
    m_Times.clear();
}

void TrailRenderer::LateUpdate() {
    if (m_Places.empty() || m_Places.front() != Owner().Position()) {
        m_Places.insert(m_Places.begin(), Owner().Position());
        m_Times.insert(m_Times.begin(), Time::Now());
    }
    // Both lists grow and shrink together, with the oldest at the back, so the trail of a resting
    // object runs out.
    while (!m_Times.empty() && m_Times.back() < Time::Now() - m_Seconds) {
        m_Places.pop_back();
        m_Times.pop_back();
    }
}

void TrailRenderer::Paint(const View& view, DrawList& triangles, DrawList&) {
    PaintRibbon(m_Places, 0, view, triangles);
}

} // namespace Stonefray
