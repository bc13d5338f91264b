/*
 * Declares the editor in three tiers: buttons that know their index, selectors that build the
 * buttons and remember the choice, and the popup that holds the badge. Indexes travel up through
 * events, and state travels down through setters that raise none. The code assigns none of the
 * references listed in DESCRIBE, and the popup tests its own for null before calling through them.
 */
#pragma once

// The badge editor: the player picks a background picture, an emblem and the three colours, or rolls all five at once,
// on a copy of the badge. Only saving hands the copy back; closing forgets it.

#include "data/guild/GuildData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Stonefray {

class GuildBadgeComponent;
class GuildBadgeDataComponent;
class Image;
class Label;
class MenuScreen;

// One colour swatch. A click only reports the index; the selector decides which button is marked.
class BadgeColourButton : public Component {
public:
    Event<int> OnClicked;

    int ColourIndex() const { return m_colourIndex; }
    void SetColourIndex(int index);
    void SetSelected(bool selected);
    void UI_OnClicked() { OnClicked(m_colourIndex); }

private:
    Ref<Image> m_Image;
    Ref<GameObject> m_Selected;
    int m_colourIndex = 0;

    DESCRIBE(BadgeColourButton, Component, m_Image, m_Selected, UI_OnClicked);
};

/// One button for each colour of the badge configuration.
class BadgeColourSelector : public Component {
public:
    // Raised for a player's click, not for SetSelectedColour.
    Event<int> OnColourSelected;

    void Awake() override;

    int SelectedColour() const { return m_selected; }
    void SetSelectedColour(int index);

private:
    void OnButtonClicked(int index);

    Ref<GameObject> m_Root;
    Ref<BadgeColourButton> m_Template;
    std::vector<Ref<BadgeColourButton>> m_buttons;
    // Valid before Awake too, which marks it once the buttons exist.
    int m_selected = 0;

    DESCRIBE(BadgeColourSelector, Component, m_Root, m_Template);
};

// One picture to choose. The image type is used only to look the sprite up and is not kept, so the
// button reports a bare index and its selector supplies the meaning.
class BadgeImageButton : public Component {
public:
    enum class ImageType { Emblem, Background };
    DESCRIBE_NESTED_ENUM(ImageType, Emblem, Background);

    Event<int> OnClicked;

    int ImageIndex() const { return m_imageIndex; }
    void SetImage(ImageType type, int index);
    void SetSelected(bool selected);
    void UI_OnClicked() { OnClicked(m_imageIndex); }

private:
    Ref<Image> m_Image;
    Ref<GameObject> m_Selected;
    int m_imageIndex = 0;

    DESCRIBE(BadgeImageButton, Component, m_Image, m_Selected, UI_OnClicked);
};

/// One button for each picture of its kind.
class BadgeImageSelector : public Component {
public:
    Event<int> OnImageSelected;

    void Awake() override;

    int SelectedImage() const { return m_selected; }
    void SetSelectedImage(int index);

private:
    void OnButtonClicked(int index);

    Ref<GameObject> m_Root;
    Ref<BadgeImageButton> m_Template;
    // Read once in Awake; changing it later does not rebuild the buttons.
    BadgeImageButton::ImageType Type = BadgeImageButton::ImageType::Emblem;
    std::vector<Ref<BadgeImageButton>> m_buttons;
    int m_selected = 0;

    DESCRIBE(BadgeImageSelector, Component, m_Root, m_Template, Type);
};

class GuildBadgePopup : public Component {
public:
    using Badge = GuildData::Metadata::Badge;

    void Awake() override;
    void OnDestroy() override;

    /// onDone hears of every close; onSave receives the badge when the player saves it.
    void Show(const Badge& badge, Callback<> onDone, Callback<const Badge&> onSave);
    void UI_Randomise();
    void UI_Save();
    void UI_ShowBackingColourSelector();
    void UI_ShowBackgroundColourSelector();
    void UI_ShowEmblemColourSelector();

    // A reference to the live copy, so it follows later choices, including ones not yet saved.
    const Badge& WorkingBadge() const { return m_badge; }

private:
    void Draw();
    void ChooseColour(int Badge::*field, const char* titleTerm);
    void OnColourSelected(int index);
    void OnScreenClosed();

    Ref<GuildBadgeDataComponent> m_Preview;
    Ref<BadgeColourSelector> m_ColourSelector;
    Ref<BadgeImageSelector> m_BackgroundSelector, m_EmblemSelector;
    Ref<Label> m_ColourSelectorTitle;
    Ref<Image> m_EmblemColourImage, m_BackgroundColourImage, m_BackingColourImage;
    Ref<MenuScreen> m_Screen;

    Badge m_badge;
    // The colour field that the shared selector edits. It is never null: it starts at the backing
    // colour, and ChooseColour is only given one of the three colour fields.
    int Badge::*m_colourField = &Badge::bkCol;
    // Used up by the first close after Show.
    Callback<> m_onDone;
    // Kept through repeated saves and dropped when the screen closes.
    Callback<const Badge&> m_onSave;

    DESCRIBE(GuildBadgePopup, Component, m_Preview, m_ColourSelector, m_BackgroundSelector, m_EmblemSelector,
             m_ColourSelectorTitle, m_EmblemColourImage, m_BackgroundColourImage, m_BackingColourImage, m_Screen,
             UI_Randomise, UI_Save, UI_ShowBackingColourSelector, UI_ShowBackgroundColourSelector,
             UI_ShowEmblemColourSelector);
};

} // namespace Stonefray
