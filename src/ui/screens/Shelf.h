#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

class Label;
class RectTransform;
class Swipie;

/// One tab of the shelf. It grows and shows its label while it is highlighted.
class ShelfButton : public Component {
public:
    bool Highlight = false;

    void Update() override;

private:
    Ref<Label> m_LabelComponent;

    DESCRIBE(ShelfButton, Component, m_LabelComponent, Highlight);
};

/// The bar of tabs at the bottom of the front end, and the marker that slides behind them. It follows a pager if it has
/// one. Where the sections are stacked screens instead, bindings highlight the tabs and the marker follows those.
class ShelfController : public Component {
public:
    void Start() override;
    void Update() override;

    void HighlightButton(float position);
    /// Reports which section was asked for: 0 store, 1 deck, 2 main, 3 loot, 4 guild.
    void UI_OnButtonClicked(int section);
    /// Raised with the section that the player asked for, for whoever keeps count of taps.
    static inline thread_local Event<int> OnSectionTapped;

private:
    void MoveMarker(float position);

    /// In page order. All beneath it unless set.
    std::vector<Ref<ShelfButton>> m_Buttons;
    Ref<Swipie> m_ControllingSwipie;
    Ref<RectTransform> m_SelectedIndicatorSlider;
    int m_CurrentPage = 2;

    std::optional<float> m_MarkerPosition;

    DESCRIBE(ShelfController, Component, m_Buttons, m_ControllingSwipie, m_SelectedIndicatorSlider, m_CurrentPage,
             HighlightButton, UI_OnButtonClicked);
};

} // namespace Stonefray
