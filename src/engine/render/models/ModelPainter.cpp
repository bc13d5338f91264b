#include "engine/render/models/ModelPainter.h"

#include "engine/render/models/Model.h"

namespace Stonefray {
namespace {

constexpr Color OutlineColour{0x1b / 255.0f, 0x17 / 255.0f, 0x33 / 255.0f};
/// Right, up and forward from the camera.
constexpr Vector3 TowardsLight{-0.48f, 0.57f, -0.667f};
/// In the brightest tone, short of the highlight.
constexpr std::uint8_t GlowLight = 215;
/// A model is in close-up when one of its units covers more pixels than this.
constexpr float CloseUpPixels = 100;
/// Below this volume a model has shrunk to nothing, and its matrix has no usable inverse.
constexpr float SmallestVolume = 1e-9f;

bool Shows(const Shape& shape, const ModelLook& look) {
    return look.stage >= shape.stages.x && look.stage <= shape.stages.y &&
           (shape.tile.x < 0 || shape.tile == look.tile);
}

/// Whether its whole box lies beyond one side of the picture, with a margin for the outline.
bool IsOutOfSight(const Mesh& mesh, const Matrix4& localToClip) {
    constexpr float margin = 1.03f;
    const Vector3 half = (mesh.Max() - mesh.Min()) / 2.0f;
    const Vector4 centre = localToClip * Vector4(mesh.Min() + half, 1);
    const Vector4 reach =
        glm::abs(localToClip[0] * half.x) + glm::abs(localToClip[1] * half.y) + glm::abs(localToClip[2] * half.z);
    return std::max(std::abs(centre.x) - reach.x, std::abs(centre.y) - reach.y) > (centre.w + reach.w) * margin;
}

Color Painted(Color colour, const Shape& shape, const ModelLook& look) {
    if (shape.team)
        colour = colour * look.team;
    const float grey = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
    colour = Lerp(colour, Color{grey, grey, grey}, look.desaturate) * look.tint;
    return Lerp(colour, look.flash, look.flash.a).WithAlpha(look.tint.a);
}

} // namespace

/// A model's place in a view, with the eye and the light brought into the model's own space.
struct ModelPainter::Pose {
    Pose(const Matrix4& localToWorld, const View& view, float volume)
        : axes(localToWorld), origin(localToWorld[3]), towardsEye(view.TowardsEye(origin)),
          pixel(view.PixelSizeAt(origin)), lineWidth(view.lineWidth * std::min(std::cbrt(std::abs(volume)), 1.0f)),
          mirrored(volume < 0) {
        const glm::mat3 toLocal = glm::inverse(axes);
        eye = view.perspective ? Vector4(toLocal * (view.position - origin), 1) : Vector4(toLocal * towardsEye, 0);
        light = glm::normalize(toLocal * (glm::mat3(view.right, view.up, view.forward) * TowardsLight));
    }

    glm::mat3 axes;
    Vector3 origin, towardsEye;
    float pixel, lineWidth;
    bool mirrored;
    Vector4 eye;
    Vector3 light;
};

void ModelPainter::Paint(const Model& model, const Matrix4& localToWorld, const ModelLook& look, const View& view,
                         DrawList& surfaces, DrawList& outlines) {
    const float volume = glm::determinant(glm::mat3(localToWorld));
    if (!(std::abs(volume) > SmallestVolume && look.tint.a > 0))
        return;
    const Pose pose(localToWorld, view, volume);
    const bool closeUp = std::cbrt(std::abs(volume)) > CloseUpPixels * pose.pixel;
    const Mesh& mesh = model.Geometry(closeUp ? Fineness::CloseUp : Fineness::Normal);
    if (IsOutOfSight(mesh, view.worldToClip * localToWorld))
        return;
    m_Surface.clear();
    m_Indices.clear();
    m_Outline.clear();
    for (const Mesh::Part& part : mesh.Parts())
        if (Shows(part.shape, look)) {
            AddSurface(part, pose, look);
            if (part.shape.line > 0 && pose.pixel > 0)
                AddOutline(part, pose, look);
        }
    const bool opaque = look.tint.a >= 1;
    surfaces.Add({.mode = opaque ? DrawMode::Solid : DrawMode::Ghost}, m_Surface, m_Indices);
    outlines.AddQuads({.mode = opaque ? DrawMode::Outline : DrawMode::Ghost}, m_Outline);
}

void ModelPainter::AddSurface(const Mesh::Part& part, const Pose& pose, const ModelLook& look) {
    const Shape& shape = part.shape;
    const bool fades = shape.under.a > 0;
    const Color top = Painted(shape.colour, shape, look);
    const Color bottom = fades ? Painted(shape.under, shape, look) : top;
    Vertex vertex{.uv = {1, 1}, .color = Color32::From(top), .light = GlowLight};

    m_FacesEye.resize(part.faces.size());
    m_VertexOfPoint.assign(part.points.size(), -1);
    for (std::size_t i = 0; i < part.faces.size(); ++i) {
        const Mesh::Face& face = part.faces[i];
        m_FacesEye[i] = glm::dot(face.plane, pose.eye) > 1e-4f;
        if (!m_FacesEye[i])
            continue;
        for (const int index : std::span(part.indices).subspan(face.firstIndex, face.indexCount)) {
            int& placed = m_VertexOfPoint[index];
            if (placed < 0) {
                const Mesh::Point& point = part.points[index];
                vertex.position = pose.origin + pose.axes * point.position;
                if (fades)
                    vertex.color = Color32::From(LerpUnclamped(bottom, top, point.height));
                if (!shape.glow)
                    vertex.light = Color32::Byte(glm::dot(point.normal, pose.light) / 2 + 0.5f);
                placed = static_cast<int>(m_Surface.size());
                m_Surface.push_back(vertex);
            }
            m_Indices.push_back(static_cast<std::uint32_t>(placed));
        }
    }
}

void ModelPainter::AddOutline(const Mesh::Part& part, const Pose& pose, const ModelLook& look) {
    const Shape& shape = part.shape;
    const Color32 colour =
        Color32::From(shape.soft ? Painted(shape.colour, shape, look) : OutlineColour.WithAlpha(look.tint.a));
    // Most of the line lies outside the shape, so that small shapes keep their colour. Each side fades over a pixel.
    const float width = shape.soft ? pose.pixel : pose.lineWidth * shape.line;
    const float inside = 0.3f * width + pose.pixel / 2, outside = 0.7f * width + pose.pixel / 2;
    const float pixelsAcross = (inside + outside) / pose.pixel;
    // Lifted clear of the surface that it lies on, and of the floor that the shape stands on.
    const Vector3 lift = pose.towardsEye * (shape.soft ? 1.5f * pose.pixel : 1.3f * (inside + outside));
    // A dark line needs no light, and a soft one must match its surface.
    const auto lightAt = [&](int point) {
        const float facing = glm::dot(part.points[point].normal, pose.light);
        return shape.soft && !shape.glow ? Color32::Byte(facing / 2 + 0.5f) : GlowLight;
    };

    for (const Mesh::Edge& edge : part.edges) {
        const bool seen = m_FacesEye[edge.face];
        if (seen == (edge.otherFace >= 0 && m_FacesEye[edge.otherFace]))
            continue;
        Vector3 from = pose.origin + pose.axes * part.points[edge.from].position + lift;
        Vector3 to = pose.origin + pose.axes * part.points[edge.to].position + lift;
        const Vector3 across = glm::cross(to - from, pose.towardsEye);
        const float lengthOnScreen = glm::length(across);
        // The ends of its neighbours cover an edge as short as this.
        if (lengthOnScreen < pose.pixel / 2)
            continue;
        const Vector3 outwards = across * ((seen != pose.mirrored ? 1 : -1) / lengthOnScreen);
        // Overshoots a little, to close the wedge between it and the next edge.
        const Vector3 overshoot = (to - from) * (0.4f * outside / std::max(lengthOnScreen, outside));
        from -= overshoot;
        to += overshoot;
        const std::uint8_t fromLight = lightAt(edge.from), toLight = lightAt(edge.to);
        m_Outline.push_back({from - outwards * inside, {0, pixelsAcross}, colour, 0, 0, fromLight});
        m_Outline.push_back({to - outwards * inside, {0, pixelsAcross}, colour, 0, 0, toLight});
        m_Outline.push_back({to + outwards * outside, {pixelsAcross, 0}, colour, 0, 0, toLight});
        m_Outline.push_back({from + outwards * outside, {pixelsAcross, 0}, colour, 0, 0, fromLight});
    }
}

} // namespace Stonefray
