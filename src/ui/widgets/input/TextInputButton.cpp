/*
 * Runs one text entry at a time: a click opens the editor, Update feeds it once per frame, and
 * Close ends it after confirming, cancelling, losing the selection or being disabled. Whether
 * m_keyboard holds a value is the state that the methods share. Saved positions and the echo's own
 * text belong to that entry.
 */
#include "ui/widgets/input/TextInputButton.h"

#include "engine/core/Text.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"

namespace Stonefray {
namespace {

std::string WithoutOuterLineBreaks(std::string text) {
    // For text of nothing but line breaks, npos + 1 wraps to 0 and the whole string goes.
    text.erase(text.find_last_not_of('\n') + 1);
    return text.erase(0, text.find_first_not_of('\n'));
}

} // namespace

void TextInputButton::UI_OnClick() {
    if (m_keyboard)
        return;
    // A null element gets an entry too, so that indices match MoveThese.
    for (const Ref<RectTransform>& element : MoveThese)
        m_oldPositions.push_back(element ? element->AnchoredPosition() : Vector2(0));
    if (Echo)
        m_echoText = Echo->Text();
    m_keyboard.emplace(Prefil, MultiLineEnabled);
    EventSystem::Current().SetSelected(&Owner());
}

void TextInputButton::MoveElementsUp(float keyboardHeight) {
    for (std::size_t i = 0; i < m_oldPositions.size(); ++i)
        if (MoveThese[i])
            MoveThese[i]->SetAnchoredPosition(m_oldPositions[i] + Vector2(0, keyboardHeight + MoveOffset));
}

void TextInputButton::RestorePositions() {
    for (std::size_t i = 0; i < m_oldPositions.size(); ++i)
        if (MoveThese[i])
            MoveThese[i]->SetAnchoredPosition(m_oldPositions[i]);
    m_oldPositions.clear();
}

void TextInputButton::Update() {
    if (!m_keyboard)
        return;
    if (EventSystem::Current().Selected() != &Owner())
        return Close();
    if (const int height = GetKeyboardSize(); height > 0)
        MoveElementsUp(static_cast<float>(height));

    const TextEditor::Outcome outcome = m_keyboard->ReadKeyboard();
    SanitiseText();
    // Copied before Close destroys the editor. The event follows Close, so its handler may open a
    // new entry.
    const std::string text = m_keyboard->Text();
    if (outcome != TextEditor::Outcome::Editing) {
        Close();
    } else if (Echo) {
        Echo->SetText(text);
        Echo->SetCaret(m_keyboard->Caret());
    }
    if (outcome == TextEditor::Outcome::Confirmed)
        OnInputComplete(TrimNewlines ? WithoutOuterLineBreaks(text) : text);
}

void TextInputButton::SanitiseText() {
    std::string text;
    int lineBreaks = 0;
    // With MaxLines 1, "a\nb\nc" becomes "a\nbc": the text after a dropped break stays.
    for (const char byte : m_keyboard->Text())
        if (byte != '\n' || MaxLines <= 0 || ++lineBreaks <= MaxLines)
            text += byte;
    m_keyboard->SetText(MaxCharacters > 0 ? Text::FirstCharacters(text, MaxCharacters) : std::string_view(text));
}

void TextInputButton::Close() {
    if (m_keyboard && Echo) {
        Echo->SetText(m_echoText);
        Echo->SetCaret(std::nullopt);
    }
    m_keyboard.reset();
    RestorePositions();
}

void ShowCharacterCount::OnTextUpdated(const std::string& newText) {
    if (Label* label = GetComponent<Label>())
        label->SetText(fmt::format("{}/{}", Text::CharacterCount(newText), MaxCharacters));
}

} // namespace Stonefray
