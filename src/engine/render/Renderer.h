#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Stonefray {

class DrawList;
struct View;

/// Something that cameras draw. Opaque models come first; all else follows by sorting order, and within one order
/// from far to near.
class Renderer : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    virtual bool IsOpaque() const { return false; }
    /// Adds its triangles in world space. Only opaque models have a use for the second list.
    virtual void Paint(const View& view, DrawList& triangles, DrawList& outlines) = 0;

    /// Multiplies its own colours. Below full alpha a model is see-through.
    Color m_Color;
    /// From 0 to 1, which is grey.
    float m_Desaturate = 0;
    /// Below 0 for what lies on the ground, under the models' outlines.
    int m_SortingOrder = 0;

    float GetAlpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    DESCRIBE(Renderer, Component, m_Color, m_Desaturate, m_SortingOrder, GetAlpha, SetAlpha);
};

} // namespace Stonefray
