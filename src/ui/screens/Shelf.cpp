/*
 * Eases the tabs of a bar towards their highlighted or plain look and places a marker behind them.
 * With a pager, Update takes the marker's place straight from the pager's position and decides
 * which tab is lit. Without one, it reads the Highlight flags that others set and eases the marker
 * towards the lit tab.
 */
#include "ui/screens/Shelf.h"

#include "engine/ui/Label.h"
#include "ui/scroll/Swipie.h"

namespace Stonefray {
namespace {

constexpr float HighlightScale = 1.3f;
constexpr float TabEasePerSecond = 8;
constexpr float MarkerEasePerSecond = 16;

} // namespace

void ShelfButton::Update() {
    const float share = TabEasePerSecond * Time::Delta();
    const float scale = Lerp(Owner().LocalScale().x, Highlight ? HighlightScale : 1, share);
    Owner().SetLocalScale({scale, scale, 1});
    if (m_LabelComponent)
        m_LabelComponent->SetAlpha(Lerp(m_LabelComponent->Alpha(), Highlight ? 1.0f : 0.0f, share));
}

void ShelfController::Start() {
    if (m_Buttons.empty())
        std::ranges::copy(GetComponentsInChildren<ShelfButton>(), std::back_inserter(m_Buttons));
    if (m_ControllingSwipie) {
        m_CurrentPage = m_ControllingSwipie->ActivePage();
        m_ControllingSwipie->OnActivePageChanged.Add(this, [this](int, int page) { m_CurrentPage = page; });
    }
}

void ShelfController::Update() {
    if (m_ControllingSwipie)
        return HighlightButton(m_ControllingSwipie->CurrentPage());
    // The first lit tab counts. If none is lit, the marker stays where it was.
    const auto lit = std::ranges::find_if(m_Buttons, [](const ShelfButton* tab) { return tab && tab->Highlight; });
    if (lit != m_Buttons.end()) {
        const auto index = static_cast<float>(lit - m_Buttons.begin());
        // With no earlier position the marker starts on the tab itself instead of sliding in.
        MoveMarker(Lerp(m_MarkerPosition.value_or(index), index, MarkerEasePerSecond * Time::Delta()));
    }
}

void ShelfController::HighlightButton(float position) {
    const int target = m_ControllingSwipie ? m_ControllingSwipie->TargetPage() : m_CurrentPage;
    // A tab is lit when it is both the current page and the pager's target, so none is lit while
    // those two differ.
    for (int i = 0; i < std::ssize(m_Buttons); ++i)
        if (m_Buttons[i])
            m_Buttons[i]->Highlight = i == m_CurrentPage && i == target;
    MoveMarker(position);
}

void ShelfController::MoveMarker(float position) {
    m_MarkerPosition = position;
    RectTransform* marker = m_SelectedIndicatorSlider;
    if (!marker || !marker->ParentRect() || m_Buttons.empty())
        return;
    // Measured every time, because the window can be resized.
    const float totalWidth = marker->ParentRect()->Width();
    const float tabWidth = totalWidth / static_cast<float>(m_Buttons.size());
    marker->SetWidth(tabWidth);
    Vector3 place = marker->Owner().LocalPosition();
    // Local x is measured from the parent's centre: with five tabs across 1000 units, position 2
    // gives 200 * 2.5 - 500 = 0, and position 0 gives -400.
    place.x = tabWidth * (position + 0.5f) - totalWidth / 2;
    marker->Owner().SetLocalPosition(place);
}

void ShelfController::UI_OnButtonClicked(int section) {
    OnSectionTapped(section);
}

} // namespace Stonefray
