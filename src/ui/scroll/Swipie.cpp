#include "ui/scroll/Swipie.h"

#include "engine/core/Lint.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/SceneObjects.h"

#include <numeric>

namespace Stonefray {
namespace {

/// Over half a page, so that it rounds to the neighbour.
constexpr float FlickDistance = 0.6f;
/// The part of the remaining distance that is covered in a second.
constexpr float SettleRate = 5;
/// Less of a page than this is not seen.
constexpr float Sliver = 1.0f / 512;

} // namespace

void FrameContent::SetInputEnabled(bool enabled) {
    ActivateSceneObject(m_BodySceneObject, enabled);
}

void FrameContent::Update() {
    CanvasGroup* group = m_BodySceneObject ? m_BodySceneObject->GetComponent<CanvasGroup>() : nullptr;
    if (!group)
        return;
    // It fades out, but comes back at once.
    const float excess = group->Alpha() - TargetAlpha;
    group->SetAlpha(excess < 1.0f / 64 ? TargetAlpha : TargetAlpha + excess * 0.8f);
    group->SetInteractable(TargetAlpha > 0);
}

void Swipie::Awake() {
    const Ref<SwipieController> controller = GetComponent<SwipieController>();
    controller->OnDragBegin.Add(this, &Swipie::OnInputDragBegin);
    controller->OnDrag.Add(this, &Swipie::OnInputDragged);
    controller->OnDragEnd.Add(this, &Swipie::OnInputDragEnd);
    if (m_ClearOnAwake)
        DestroyAllChildren(m_ContentRoot);
    OnActivePageChanged.Add(this, &Swipie::UpdateSwipieDots);
}

int Swipie::ActivePage() const {
    return Clamp(RoundToInt(m_CurrentPage), 0, std::max(PageCount() - 1, 0));
}

void Swipie::SetTargetPage(int page) {
    if (m_InputEnabled)
        ForceTargetPage(page);
}

void Swipie::SnapToPage(int pageIndex) {
    const int page = Clamp(pageIndex, MinPageClamp, std::max(PageCount() - 1, 0));
    OnActivePageChanged(ActivePage(), page);
    m_CurrentPage = m_TargetPage = static_cast<float>(page);
}

void Swipie::AddPage(GameObject& page, const std::string& pageName, bool worldPositionStays, bool fixAnchoring) {
    page.SetName(fmt::format("Content_{} [{}]", m_ContentRoot->ChildCount(), pageName));
    page.SetParent(m_ContentRoot, worldPositionStays);
    m_Pages.push_back({PageCount(), &page, page.GetComponent<FrameContent>()});

    RectTransform& rect = RectTransform::Of(page);
    if (fixAnchoring) {
        rect.SetAnchors({rect.AnchorMin().x, 0}, {rect.AnchorMax().x, 1});
        rect.SetOffsets({rect.OffsetMin().x, 0}, {rect.OffsetMax().x, 0});
    }
    if (m_SwipieDotTemplate && m_SwipieDotsRoot)
        m_SwipieDots.emplace_back(Instantiate(m_SwipieDotTemplate.Get(), m_SwipieDotsRoot.Get()));
}

const Swipie::Page* Swipie::GetPage(int index) const {
    return index >= 0 && index < PageCount() ? &m_Pages[index] : nullptr;
}

void Swipie::UpdateSwipieDots(int fromPage, int toPage) {
    for (int i = 0; i < std::ssize(m_SwipieDots); ++i)
        if (Image* image = m_SwipieDots[i] ? m_SwipieDots[i]->GetComponentInChildren<Image>() : nullptr)
            image->SetSprite(i == toPage ? m_FilledDot : m_EmptyDot);
}

void Swipie::OnInputDragBegin(DragDir direction) {
    if (!TakesDrag(direction))
        return;
    m_VelocityHistory = {};
    m_VelocityHistoryCursor = 0;
    m_DragBeginPage = static_cast<float>(ActivePage());
    OnBeginPageChange(ActivePage());
}

void Swipie::OnInputDragged(Vector2 fromInitial, Vector2 delta, DragDir direction) {
    // Measured against the root's own width, which in a wide window is not the screen's.
    const float width = RectTransform::Of(*m_ContentRoot).ScreenRect().width;
    if (!TakesDrag(direction) || width <= 0)
        return;
    const float pages = Clamp(delta.x / width, -1.0f, 1.0f);
    m_CurrentPage -= pages;
    m_VelocityHistory[m_VelocityHistoryCursor++ % m_VelocityHistory.size()] = pages / Time::FixedDelta;
}

void Swipie::OnInputDragEnd(DragDir direction) {
    if (!TakesDrag(direction))
        return;
    if (const float drift = std::accumulate(m_VelocityHistory.begin(), m_VelocityHistory.end(), 0.0f); drift != 0)
        m_TargetPage = m_DragBeginPage - std::copysign(FlickDistance, drift);
    ForceTargetPage(Clamp(TargetPage(), MinPageClamp, std::max(PageCount() - 1, 0)));
}

void Swipie::Update() {
    ApplyOffset(m_CurrentPage * ContentRootWidth());
    if (Input::PointerHeld() && InputEnabled())
        return;
    m_CurrentPage = m_TargetPage + (m_CurrentPage - m_TargetPage) * std::max(0.0f, 1 - SettleRate * Time::Delta());
    if (const int page = ActivePage(); page != m_ActivePage)
        OnActivePageChanged(std::exchange(m_ActivePage, page), page);
}

void Swipie::ApplyOffset(float offset) {
    const int active = ActivePage();
    const float beyond = m_CurrentPage - static_cast<float>(active);
    const int first = beyond < -Sliver ? active - 1 : active;
    const int last = beyond > Sliver ? active + 1 : active;
    for (const Page& page : m_Pages) {
        if (page.m_Content)
            page.m_Content->SetLocalPosition({static_cast<float>(page.m_Index) * ContentRootWidth() - offset, 0, 0});
        if (page.m_FrameContent)
            page.m_FrameContent->SetInputEnabled(page.m_Index >= first && page.m_Index <= last);
    }
}

void Swipie::OnDisable() {
    for (const Page& page : m_Pages)
        if (page.m_FrameContent)
            page.m_FrameContent->SetInputEnabled(false);
}

void Swipie::Validate(Lint& lint) const {
    if (!GetComponent<SwipieController>() || !m_ContentRoot)
        lint.Error(*this, "Swipie needs a content root, and a SwipieController on the same object");
}

void SwipiePages::Start() {
    for (int remaining = Owner().ChildCount(); remaining > 0; --remaining) {
        GameObject& page = Owner().Child(0);
        m_Pager->AddPage(page, page.Name(), false, true);
    }
    m_Pager->UpdateSwipieDots(0, m_Pager->ActivePage());
}

} // namespace Stonefray
