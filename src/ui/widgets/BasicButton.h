#pragma once

#include "engine/core/AuthoredEvent.h"
#include "ui/widgets/Colours.h"

namespace Stonefray {

class BasicButtonConfig;
class Button;
class Image;
class Label;
class RectTransform;
class SoundCue;
class Sprite;

/// A count in a red dot, hidden at 0.
class ButtonNotificationComponent : public Component {
public:
    int NotificationCount() const { return m_notificationCount; }
    void SetNotificationCount(int count);

private:
    Ref<Label> NotificationCountText;
    int m_notificationCount = 0;

    DESCRIBE(ButtonNotificationComponent, Component, NotificationCountText, SetNotificationCount, NotificationCount);
};

/// The game's standard button: a label, a background that turns grey while it is disabled, a click and a badge.
class BasicButton : public Component {
public:
    enum class ButtonSize {
        Rect_333x64,
        Rect_340x170,
        Rect_200x100,
        Rect_60x60,
        Rect_54x54,
        /// As the content lays it out.
        CustomSize,
        /// That of the background sprite.
        ImageSize,
        Rect_385x184
    };
    DESCRIBE_NESTED_ENUM(ButtonSize, Rect_333x64, Rect_340x170, Rect_200x100, Rect_60x60, Rect_54x54, CustomSize,
                         ImageSize, Rect_385x184);

    struct SubElements {
        Ref<RectTransform> m_Content;
        Ref<Label> m_Text;
        Ref<Image> m_BackgroundImage;
        Ref<ColourSetter> m_TextColourSetter;
        Ref<Button> m_Button;

        DESCRIBE_RECORD(SubElements, m_Content, m_Text, m_BackgroundImage, m_TextColourSetter, m_Button);
    };

    void Awake() override;
    void OnEnable() override;
    void Start() override { SetInputEnabled(m_inputEnabled); }
    void Validate(Lint& lint) const override;

    bool InputEnabled() const { return m_inputEnabled; }
    void SetInputEnabled(bool enabled);
    /// These two leave InputEnabled as it is, and showing the button again restores that.
    void EnableInput() { SetInteractable(true); }
    void DisableInput() { SetInteractable(false); }

    /// A term if the label is localised, else the text itself.
    const std::string& Text() const { return m_Text; }
    void SetText(const std::string& text);
    bool IsLabelLocalised() const { return m_LocaliseLabel; }
    Ref<Sprite> BackgroundImage() const { return m_BackgroundImage; }
    void SetBackgroundImage(Ref<Sprite> sprite);
    int NotificationCount() const { return m_NotificationCount; }
    void SetNotificationCount(int count);

    /// Code subscribes to its `Listeners`.
    AuthoredEvent& OnClickedEvent() { return m_OnClicked; }
    /// Does what a press does, even while the button is disabled.
    void Click();

    void ApplyConfig();
    void ApplyConfig(const BasicButtonConfig& config);

private:
    void SetInteractable(bool interactable);
    void ApplySize();
    void ApplyLabel();

    AuthoredEvent m_OnClicked;
    ButtonSize m_Size = ButtonSize::CustomSize;
    std::string m_Text;
    bool m_LocaliseLabel = false;
    Ref<Sprite> m_BackgroundImage;
    PredefinedColour m_TextColour;
    int m_NotificationCount = 0;
    Ref<SoundCue> m_ClickedSound;
    Ref<ButtonNotificationComponent> NotificationComponent;
    /// Disables the button after one press, until it is shown again.
    bool m_UseOnce = false;
    SubElements m_SubElements;
    bool m_inputEnabled = true;

    DESCRIBE(BasicButton, Component, m_OnClicked, m_Size, m_Text, m_LocaliseLabel, m_BackgroundImage, m_TextColour,
             m_NotificationCount, m_ClickedSound, NotificationComponent, m_UseOnce, m_SubElements, m_inputEnabled,
             SetInputEnabled, EnableInput, DisableInput, SetText, SetBackgroundImage, SetNotificationCount, Click);
};

/// A look that several buttons share. What it leaves empty stays as the button has it.
class BasicButtonConfig : public Asset {
public:
    std::string Text;
    PredefinedColour TextColour;
    Ref<Sprite> BackgroundImage;
    BasicButton::ButtonSize Size = BasicButton::ButtonSize::CustomSize;
    Ref<SoundCue> ClickedSound;

    DESCRIBE(BasicButtonConfig, Asset, Text, TextColour, BackgroundImage, Size, ClickedSound);
};

} // namespace Stonefray
