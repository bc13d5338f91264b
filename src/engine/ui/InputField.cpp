/*
 * Lets the keyboard edit a text and mirrors it in a label. The editor exists only while the field
 * has focus: Activate creates it from the text, Update reads the keys and passes the result to
 * Change, and Deactivate drops it. Show runs before the matching event is raised, so listeners
 * find the label and the other objects up to date.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"

namespace Stonefray {
namespace {

constexpr float BlinkSeconds = 1;

} // namespace

void InputField::SetText(std::string_view text) {
    if (m_Editor)
        m_Editor->SetText(text);
    // A passing editor applies the same line and length settings as typing does.
    Change(TextEditor(text, m_MultiLine, m_MaxCharacters).Text());
}

void InputField::Change(std::string text) {
    // Update calls this each frame, so an unchanged text must raise no event.
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    Show();
    OnValueChanged(m_Text);
}

void InputField::Activate() {
    // A second click must not restart the editor, or Escape would bring back a later text.
    if (m_Editor || !IsActiveAndEnabled() || !Interactable())
        return;
    EventSystem::Current().SetSelected(&Owner());
    m_Editor.emplace(m_Text, m_MultiLine, m_MaxCharacters);
    m_TextAtFocus = m_Text;
    m_SinceCaretMoved = 0;
    Show();
    OnBeginEdit(m_Text);
}

void InputField::Deactivate() {
    if (!m_Editor)
        return;
    // Gone before OnEndEdit, so a listener that calls Deactivate again does nothing.
    m_Editor.reset();
    Show();
    OnEndEdit(m_Text);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (!IsInteractable())
        return;
    Activate();
    if (const auto point = m_Label ? m_Label->Rectangle().ScreenToLocal(event.position) : std::nullopt;
        point && m_Editor)
        m_Editor->SetCaret(m_Label->CaretAt(*point));
    m_SinceCaretMoved = 0;
}

void InputField::Update() {
    if (!m_Editor)
        return;
    if (EventSystem::Current().Selected() != &Owner() || !Interactable())
        return Deactivate();

    const int caret = m_Editor->Caret();
    const TextEditor::Outcome outcome = m_Editor->ReadKeyboard();
    m_SinceCaretMoved = m_Editor->Caret() == caret ? m_SinceCaretMoved + Time::UnscaledDelta() : 0;
    Change(outcome == TextEditor::Outcome::Cancelled ? m_TextAtFocus : m_Editor->Text());
    Show();
    if (outcome != TextEditor::Outcome::Editing)
        Deactivate();
    // Comes last: OnEndEdit has been raised by now, and the field no longer has focus.
    if (outcome == TextEditor::Outcome::Confirmed)
        OnSubmit(m_Text);
}

void InputField::Show() {
    if (m_Label) {
        m_Label->SetRichText(false);
        m_Label->SetText(m_Text);
        m_Label->SetCaret(m_Editor ? std::optional(m_Editor->Caret()) : std::nullopt,
                          Repeat(m_SinceCaretMoved, BlinkSeconds) < BlinkSeconds / 2);
    }
    if (m_Placeholder)
        m_Placeholder->SetActive(m_Text.empty());
    if (m_WhenFocused)
        m_WhenFocused->SetActive(IsFocused());
}

} // namespace Stonefray
