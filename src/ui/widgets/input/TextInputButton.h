#pragma once

#include "engine/core/AuthoredEvent.h"
#include "engine/text/TextEditor.h"
#include "engine/ui/RectTransform.h"

namespace Stonefray {

class Label;

/// Makes a button ask for a text. On a desktop the keyboard is the physical one: Enter confirms, and Escape or a press
/// elsewhere cancels.
class TextInputButton final : public Component {
public:
    /// The layout that an on-screen keyboard would show.
    enum class KeyboardType { Default, NumberPad, EmailAddress, Url };
    DESCRIBE_NESTED_ENUM(KeyboardType, Default, NumberPad, EmailAddress, Url);

    std::string Prefil;
    /// Raised with the text when it is confirmed.
    AuthoredEvent OnInputComplete;

    void UI_OnClick();
    /// In pixels. A physical keyboard covers none of the screen.
    static int GetKeyboardSize() { return 0; }
    void MoveElementsUp(float keyboardHeight);

    void Update() override;
    void OnDisable() override { Close(); }

private:
    void SanitiseText();
    void RestorePositions();
    void Close();

    KeyboardType Type = KeyboardType::Default;
    bool MultiLineEnabled = false;
    /// 0 or less is no limit. MaxLines counts line breaks.
    int MaxCharacters = 0, MaxLines = 0;
    bool TrimNewlines = false;
    /// Lifted above the keyboard, and by MoveOffset more.
    std::vector<Ref<RectTransform>> MoveThese;
    float MoveOffset = 0;
    /// Shows what is being typed, as an on-screen keyboard would, and then its own text again.
    Ref<Label> Echo;

    std::optional<TextEditor> m_keyboard;
    std::vector<Vector2> m_oldPositions;
    std::string m_echoText;

    DESCRIBE(TextInputButton, Component, Prefil, Type, MultiLineEnabled, MaxCharacters, MaxLines, TrimNewlines,
             OnInputComplete, MoveThese, MoveOffset, Echo, UI_OnClick);
};

/// Shows "12/140" in the label on its object.
class ShowCharacterCount final : public Component {
public:
    void OnTextUpdated(const std::string& newText);
    void Awake() override { OnTextUpdated(""); }

private:
    int MaxCharacters = 140;

    DESCRIBE(ShowCharacterCount, Component, MaxCharacters, OnTextUpdated);
};

} // namespace Stonefray
