#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "ui/scroll/SwipieController.h"

namespace Stonefray {

class Sprite;

/// On a pager's page: holds the body, which is active only while the page is in view, and fades it.
class FrameContent final : public Component {
public:
    float TargetAlpha = 1;

    void SetInputEnabled(bool enabled);
    void Update() override;

private:
    Ref<GameObject> m_BodySceneObject;
    bool m_HideTopPanel = false;
    bool m_HideShelf = false;
    bool m_ShowBackgroundScene = true;

    DESCRIBE(FrameContent, Component, m_BodySceneObject, m_HideTopPanel, m_HideShelf, m_ShowBackgroundScene);
};

/// Pages side by side that follow a horizontal drag. A release moves one page at most, in the direction of the last
/// movement. It needs a SwipieController on its object.
class Swipie final : public Component, public IDragHandler {
public:
    struct Page {
        int m_Index = 0;
        Ref<GameObject> m_Content;
        Ref<FrameContent> m_FrameContent;
    };

    /// From one page, to another.
    Event<int, int> OnActivePageChanged;
    /// A drag has begun on that page.
    Event<int> OnBeginPageChange;
    /// The lowest page that a release or a snap may end on.
    int MinPageClamp = 0;

    /// 1.5 is halfway between pages 1 and 2.
    float CurrentPage() const { return m_CurrentPage; }
    int ActivePage() const;
    int TargetPage() const { return RoundToInt(m_TargetPage); }
    /// Does nothing while the pager's input is off.
    void SetTargetPage(int page);
    void ForceTargetPage(int page) { m_TargetPage = static_cast<float>(page); }
    void SnapToPage(int pageIndex);

    /// Also false while the main frame takes no input.
    bool InputEnabled() const { return m_InputEnabled && SwipieController::IsFrameInputEnabled(); }
    /// Its own flag, whatever the main frame does.
    bool OwnInputEnabled() const { return m_InputEnabled; }
    void SetInputEnabled(bool enabled) { m_InputEnabled = enabled; }

    float ContentRootWidth() const { return RectTransform::Of(*m_ContentRoot).Width(); }
    /// With `fixAnchoring` the page is made as tall as the content root.
    void AddPage(GameObject& page, const std::string& pageName, bool worldPositionStays, bool fixAnchoring);
    /// None outside the list.
    const Page* GetPage(int index) const;
    void UpdateSwipieDots(int fromPage, int toPage);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    /// The controller moves the pages. Taking the drag here keeps a swipe that began on a button from clicking it.
    void OnDrag(const PointerEvent& event) override {}
    void Validate(Lint& lint) const override;

private:
    using DragDir = SwipieController::DragDir;

    int PageCount() const { return static_cast<int>(m_Pages.size()); }
    bool TakesDrag(DragDir direction) const { return m_InputEnabled && direction == DragDir::Horizontal; }
    void OnInputDragBegin(DragDir direction);
    void OnInputDragged(Vector2 fromInitial, Vector2 delta, DragDir direction);
    void OnInputDragEnd(DragDir direction);
    void ApplyOffset(float offset);

    Ref<GameObject> m_ContentRoot;
    bool m_ClearOnAwake = false;
    Ref<Sprite> m_EmptyDot, m_FilledDot;
    Ref<GameObject> m_SwipieDotTemplate, m_SwipieDotsRoot;

    std::vector<Page> m_Pages;
    std::vector<Ref<GameObject>> m_SwipieDots;
    /// A ring of the latest speeds, in pages a second.
    std::array<float, 16> m_VelocityHistory{};
    std::size_t m_VelocityHistoryCursor = 0;
    float m_CurrentPage = 0;
    float m_TargetPage = 0;
    float m_DragBeginPage = 0;
    /// As last reported.
    int m_ActivePage = 0;
    bool m_InputEnabled = true;

    DESCRIBE(Swipie, Component, m_ContentRoot, m_ClearOnAwake, m_EmptyDot, m_FilledDot, m_SwipieDotTemplate,
             m_SwipieDotsRoot, MinPageClamp, ActivePage, TargetPage, SetTargetPage, SnapToPage);
};

/// Hands its children to a pager as its pages.
class SwipiePages final : public Component {
public:
    void Start() override;

private:
    Ref<Swipie> m_Pager;

    DESCRIBE(SwipiePages, Component, m_Pager);
};

} // namespace Stonefray
