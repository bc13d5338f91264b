#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

#include <memory>

namespace Stonefray {

struct RenderPass;

/// Looks along its object's +z and draws, in each frame, either on the screen under the overlay or into a picture
/// that the UI can show.
class Camera : public Component {
public:
    /// The enabled camera tagged "MainCamera", or else the first that draws on the screen.
    static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;

    bool Sees(const GameObject& object) const;
    View CurrentView() const;
    Ray ScreenPointToRay(Vector2 pixel) const { return CurrentView().RayThrough(pixel); }
    /// Pixels with y up, and in z the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const { return CurrentView().ToScreen(world); }
    /// Overrides the settings' projection, in the convention of View::Project.
    void SetProjection(std::optional<Matrix4> projection) { m_Projection = projection; }

    bool DrawsPicture() const { return m_PictureSize.x > 0 && m_PictureSize.y > 0; }
    /// None for a camera that draws on the screen.
    Texture* Picture();
    /// Draws the picture now, even if the camera is switched off. Does nothing without a display.
    void Render();
    /// A picture of one template alone; clear without a display.
    Bitmap Photograph(const GameObject& subject, Vector2Int pixels) const;

    /// Fills a pass with all that it sees.
    void BuildPass(RenderPass& pass);

    bool m_Orthographic = false;
    // Sizes and distances below are in the camera's own units: its world scale scales them.
    /// Half the height that an orthographic camera sees.
    float m_OrthographicSize = 5;
    /// From the top of the picture to the bottom, in degrees.
    float m_FieldOfView = 40;
    /// On a screen narrower than this (width over height) the camera sees further up and down, not less to the sides.
    float m_MinAspect = 0;
    float m_Near = 0.3f;
    float m_Far = 200;
    LayerMask m_Layers = LayerMask::Everything();
    /// Lower ones draw first.
    int m_Depth = 0;
    /// A camera on the screen with a clear background draws over the ones before it.
    Color m_Background = Color::Clear();
    /// If not zero it draws into a picture of this many canvas units instead of on the screen.
    Vector2 m_PictureSize;
    /// The width of models' outlines, in world units.
    float m_LineWidth = 0.04f;
    /// Models fade into the background between these distances from the camera; none while the end is not beyond
    /// the start.
    float m_FogStart = 0;
    float m_FogEnd = 0;

private:
    View ViewOf(Vector2Int pixels) const;
    Vector2Int PixelSize() const;

    std::optional<Matrix4> m_Projection;
    std::unique_ptr<Texture> m_Picture;

    DESCRIBE(Camera, Component, m_Orthographic, m_OrthographicSize, m_FieldOfView, m_MinAspect, m_Near, m_Far, m_Layers,
             m_Depth, m_Background, m_PictureSize, m_LineWidth, m_FogStart, m_FogEnd);
};

} // namespace Stonefray
