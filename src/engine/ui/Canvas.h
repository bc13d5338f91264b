#pragma once

#include "engine/ui/RectTransform.h"

namespace Stonefray {

/// The root of a tree of graphics, which are drawn in hierarchy order. Disabling it hides them all.
///
/// An overlay canvas scales itself so that the reference size fits the window and world space is screen pixels. A
/// taller window makes it taller; in a wider one it is a centred column. A world canvas is drawn by the cameras where
/// it stands. A canvas inside another is part of that one, unless it has a sort order of its own.
class Canvas final : public UIComponent {
public:
    enum class Mode { Overlay, World };
    DESCRIBE_NESTED_ENUM(Mode, Overlay, World);

    static constexpr int ExecutionOrder = -500;
    static constexpr Vector2 ReferenceSize{540, 960};

    /// Pixels to a unit of an overlay canvas.
    static float ScaleFactor();
    /// The enabled canvases that are not simply part of another, back to front.
    static std::vector<Canvas*> Layers();
    /// Follows the window. The engine does this every frame.
    static void FitAll();

    const Canvas& RootCanvas() const;
    bool IsOverlay() const { return RootCanvas().m_Mode == Mode::Overlay; }
    bool IsLayer() const { return m_SortOrder || &RootCanvas() == this; }
    int SortOrder() const { return m_SortOrder.value_or(0); }
    void SetSortOrder(int order) { m_SortOrder = order; }
    /// Among the layers of its sort order, draws this one over the others, and lets it be touched first, from now on.
    void BringToFront();
    bool FacesCamera() const { return m_FaceCamera; }
    bool DrawsOnTop() const { return m_OnTop; }

    void Awake() override;
    void OnParentChanged() override { Fit(); }

private:
    void Fit();

    std::optional<int> m_SortOrder;
    Mode m_Mode = Mode::Overlay;
    /// The widest that the column gets; 0 for no limit.
    float m_MaxWidth = 600;
    /// For a world canvas: whether it turns to the camera, and shows through models.
    bool m_FaceCamera = false;
    bool m_OnTop = true;

    Vector2Int m_FittedTo{0, 0};

    DESCRIBE(Canvas, UIComponent, m_SortOrder, m_Mode, m_MaxWidth, m_FaceCamera, m_OnTop);
};

} // namespace Stonefray
