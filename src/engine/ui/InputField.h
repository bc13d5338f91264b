#pragma once

#include "engine/core/AuthoredEvent.h"
#include "engine/text/TextEditor.h"
#include "engine/ui/Selectable.h"

namespace Stonefray {

class Label;

/// A text that the player edits. A click starts the editing; Enter or a press elsewhere ends it, and Escape ends it
/// and brings back the text that it began with.
class InputField final : public Selectable, public IPointerClickHandler {
public:
    /// Each is raised with the text: as the editing begins, at every change, on Enter, and however the editing ends.
    AuthoredEvent OnBeginEdit, OnValueChanged, OnSubmit, OnEndEdit;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);
    int MaxCharacters() const { return m_MaxCharacters; }
    void SetMaxCharacters(int count) { m_MaxCharacters = count; }

    bool IsFocused() const { return m_Editor.has_value(); }
    /// Selects it and takes the keyboard.
    void Activate();
    void Deactivate();

    void OnEnable() override;
    void OnDisable() override { Deactivate(); }
    void Update() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Change(std::string text);
    void Show();

    std::string m_Text;
    Ref<Label> m_Label;
    /// Active while the text is empty.
    Ref<GameObject> m_Placeholder;
    /// Active while it has the keyboard.
    Ref<GameObject> m_WhenFocused;
    /// 0 is no limit.
    int m_MaxCharacters = 0;
    bool m_MultiLine = false;

    std::optional<TextEditor> m_Editor;
    std::string m_TextAtFocus;
    float m_SinceCaretMoved = 0;

    DESCRIBE(InputField, Selectable, m_Text, m_Label, m_Placeholder, m_WhenFocused, m_MaxCharacters, m_MultiLine,
             OnBeginEdit, OnValueChanged, OnSubmit, OnEndEdit, SetText, Activate, Deactivate);
};

} // namespace Stonefray
