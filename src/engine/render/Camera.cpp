/*
 * Works out what a camera sees and fills a render pass with it, for the screen or for a texture of
 * the camera's own. BuildPass settles the target first, then takes the view, gathers the renderers
 * on visible layers and lets the scene painter turn them into triangles. Photograph goes its own
 * way, with a temporary texture and a single subject.
 */
#include "engine/render/Camera.h"

#include "engine/core/ActiveList.h"
#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/DrawHooks.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScenePainter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Stonefray {
namespace {

constexpr int MaxPicturePixels = 2048;

} // namespace

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : ActiveList<Camera>::All()) {
        // The tag wins at once, even for a camera that draws a picture; the fallback leaves those
        // out.
        if (camera->Owner().Tag() == "MainCamera")
            return camera;
        if (!first && !camera->DrawsPicture())
            first = camera;
    }
    return first;
}

void Camera::OnEnable() {
    ActiveList<Camera>::Add(*this);
}

void Camera::OnDisable() {
    ActiveList<Camera>::Remove(*this);
}

bool Camera::Sees(const GameObject& object) const {
    return m_Layers.Contains(object.Layer());
}

View Camera::CurrentView() const {
    return ViewOf(PixelSize());
}

View Camera::ViewOf(Vector2Int pixels) const {
    const glm::mat3 axes = glm::mat3_cast(Owner().Rotation());
    // Sizes and distances are the camera's own, so that a studio carried by a scaled canvas, subject and camera
    // alike, frames its subject as it would unscaled.
    const float worldScale = std::abs(Owner().WorldScale().y);
    // A world scale of zero would collapse the projection, so it counts as 1.
    const float scale = worldScale > 0 ? worldScale : 1;
    View view{Owner().Position(), axes[0], axes[1], axes[2], pixels, m_LineWidth * scale};
    const float aspect = DrawsPicture() ? m_PictureSize.x / m_PictureSize.y : view.pixels.x / view.pixels.y;
    const float near = m_Near * scale;
    // For a perspective camera this is half the height at the near plane. With a minimum aspect of
    // 1.5 and an actual one of 0.75 the height doubles, so the width stays what it would be at
    // 1.5.
    const float halfHeight =
        (m_Orthographic ? m_OrthographicSize * scale : near * std::tan(glm::radians(m_FieldOfView / 2))) *
        std::max(m_MinAspect / aspect, 1.0f);
    const float halfWidth = halfHeight * aspect;
    const auto project = m_Orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    view.Project(m_Projection.value_or(project(-halfWidth, halfWidth, -halfHeight, halfHeight, near, m_Far * scale)));
    return view;
}

Vector2Int Camera::PixelSize() const {
    if (!DrawsPicture())
        return Screen::Size();
    // The smaller ratio is used, so a screen stretched in one direction only does not enlarge the
    // picture.
    const Vector2 scale = Vector2(Screen::Size()) / Vector2(Screen::DefaultSize);
    return glm::clamp(glm::round(m_PictureSize * std::min(scale.x, scale.y)), 1.0f, float{MaxPicturePixels});
}

// Made on first use, so the texture can be asked for before anything has been drawn into it.
Texture* Camera::Picture() {
    if (DrawsPicture() && !m_Picture)
        m_Picture = std::make_unique<Texture>(PixelSize());
    return m_Picture.get();
}

void Camera::Render() {
    if (!Display::Current() || !DrawsPicture())
        return;
    RenderPass pass;
    BuildPass(pass);
    Display::Current()->DrawPicture(pass);
}

Bitmap Camera::Photograph(const GameObject& subject, Vector2Int pixels) const {
    Display* display = Display::Current();
    if (!display)
        return Bitmap(pixels);
    // Drawn large and shrunk, which also smooths the edges that have no outline.
    Texture film(glm::min(pixels * 2, MaxPicturePixels));
    const View view = ViewOf(film.Size());
    RenderPass pass{&film, m_Background, view.worldToClip};
    // Takes the subject's renderers directly, without asking the active list or the camera's
    // layers.
    ScenePainter().Paint(subject.GetComponentsInChildren<Renderer>(), view, pass.triangles);
    display->DrawPicture(pass);
    return display->ReadPicture(film).Resized(pixels);
}

void Camera::BuildPass(RenderPass& pass) {
    // The picture's size follows the screen's, so after a change the old texture goes and
    // Picture() below makes a new one. A pointer taken from Picture() earlier is dead from here
    // on.
    if (m_Picture && m_Picture->Size() != PixelSize())
        m_Picture.reset();
    const View view = CurrentView();
    pass.target = Picture();
    // A picture is cleared in each pass, even to a transparent background. On the screen a
    // background without alpha clears nothing, which keeps what earlier cameras drew.
    pass.clear = DrawsPicture() || m_Background.a > 0 ? std::optional(m_Background) : std::nullopt;
    pass.worldToClip = view.worldToClip;
    pass.lighting = Lighting::Current();
    pass.fog = {m_Background, view.position, m_FogStart, m_FogEnd};
    // Lets a caller use the same pass again without the last triangles piling up.
    pass.triangles.Clear();

    std::vector<Renderer*> seen;
    seen.reserve(ActiveList<Renderer>::All().size());
    for (Renderer* renderer : ActiveList<Renderer>::All())
        if (Sees(renderer->Owner()))
            seen.push_back(renderer);
    EngineLocal<ScenePainter>().Paint(seen, view, pass.triangles);
    // Comes after the painter, so the hooks find the scene's triangles already in the pass.
    DrawHooks::Instance().OnDrawWorld(*this, pass.triangles);
}

} // namespace Stonefray
