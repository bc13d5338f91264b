#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <span>

namespace Stonefray {

/// A band through a row of points that always faces the camera, with its sprite stretched along it from left to right.
class RibbonRenderer : public Renderer {
public:
    Ref<Sprite> m_Sprite;
    /// In world units.
    float m_Width = 0.1f;
    bool m_Additive = false;

protected:
    /// `endWidth` is a share of the width at the first point.
    void PaintRibbon(std::span<const Vector3> points, float endWidth, const View& view, DrawList& triangles) const;

    DESCRIBE(RibbonRenderer, Renderer, m_Sprite, m_Width, m_Additive);
};

class LineRenderer : public RibbonRenderer {
public:
    /// Adds points if there are too few.
    void SetPosition(int index, Vector3 point);
    void Paint(const View& view, DrawList& triangles, DrawList& outlines) override;

    std::vector<Vector3> m_Points;
    /// Otherwise the points move with the object.
    bool m_WorldSpace = true;
    /// If not zero the line crackles like lightning, straying up to this far.
    float m_Jitter = 0;

    DESCRIBE(LineRenderer, RibbonRenderer, m_Points, m_WorldSpace, m_Jitter);
};

/// A tail that tapers off along the way its object has just come.
class TrailRenderer : public RibbonRenderer {
public:
    void OnEnable() override;
    void LateUpdate() override;
    void Paint(const View& view, DrawList& triangles, DrawList& outlines) override;

    float m_Seconds = 0.25f;

private:
    /// Newest first.
    std::vector<Vector3> m_Places;
    std::vector<float> m_Times;

    DESCRIBE(TrailRenderer, RibbonRenderer, m_Seconds);
};

} // namespace Stonefray
