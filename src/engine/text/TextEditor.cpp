/*
 * Edits a line or a block of text by code point, while the caret steps over whole grapheme
 * clusters. ReadKeyboard is called once a frame by the active editor; it inserts the typed text,
 * applies the editing keys and records the frame, from which IsTyping answers for all editors.
 */
#include "engine/text/TextEditor.h"

#include "engine/core/EngineLocal.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <utf8proc.h>

namespace Stonefray {
namespace {

// Starts at -2 so that IsTyping is false even in frame 0.
struct LastRead {
    int frame = -2;
};

} // namespace

// Counts the frame before as well, so the answer does not depend on whether the editor has run yet
// in this frame.
bool TextEditor::IsTyping() {
    return Time::FrameCount() - EngineLocal<LastRead>().frame <= 1;
}

TextEditor::TextEditor(std::string_view text, bool multiLine, int maxCharacters)
    : m_MultiLine(multiLine), m_MaxCharacters(maxCharacters) {
    Insert(text);
}

std::string TextEditor::Text() const {
    return Text::FromCodePoints(m_Characters);
}

// With the caret at 3 in "abcd", one character follows it; after setting "xy" the caret is at 1.
void TextEditor::SetText(std::string_view text) {
    const int afterCaret = static_cast<int>(m_Characters.size() - m_Caret);
    m_Characters.clear();
    m_Caret = 0;
    Insert(text);
    SetCaret(Caret() - afterCaret);
}

void TextEditor::SetCaret(int caret) {
    m_Caret = std::min<std::size_t>(std::max(caret, 0), m_Characters.size());
}

void TextEditor::Insert(std::string_view text) {
    for (const char32_t character : Text::ToCodePoints(text)) {
        if (m_MaxCharacters > 0 && std::ssize(m_Characters) >= m_MaxCharacters)
            break;
        if (character >= U' ' || (character == U'\n' && m_MultiLine))
            m_Characters.insert(m_Caret++, 1, character);
    }
}

// The break state must be carried from pair to pair, as some clusters depend on more than two
// neighbours. At the end it returns the size, so Delete there erases nothing.
std::size_t TextEditor::Next(std::size_t from) const {
    const auto at = [&](std::size_t i) { return static_cast<utf8proc_int32_t>(m_Characters[i]); };
    utf8proc_int32_t state = 0;
    while (++from < m_Characters.size())
        if (utf8proc_grapheme_break_stateful(at(from - 1), at(from), &state))
            return from;
    return m_Characters.size();
}

// Clusters can only be told apart going forward, so this walks from the start of the text. It
// returns 0 for a caret at 0.
std::size_t TextEditor::Previous() const {
    std::size_t previous = 0;
    for (std::size_t next = 0; next < m_Caret; next = Next(next))
        previous = next;
    return previous;
}

TextEditor::Outcome TextEditor::ReadKeyboard() {
    EngineLocal<LastRead>().frame = Time::FrameCount();
    Insert(Input::TypedText());
    if (Input::KeyPressed(Key::Backspace)) {
        const std::size_t previous = Previous();
        m_Characters.erase(previous, m_Caret - previous);
        m_Caret = previous;
    }
    if (Input::KeyPressed(Key::Delete))
        m_Characters.erase(m_Caret, Next(m_Caret) - m_Caret);
    if (Input::KeyPressed(Key::Left))
        m_Caret = Previous();
    if (Input::KeyPressed(Key::Right))
        m_Caret = Next(m_Caret);
    if (Input::KeyPressed(Key::Home))
        m_Caret = 0;
    if (Input::KeyPressed(Key::End))
        m_Caret = m_Characters.size();

    // Escape wins if Enter is pressed in the same frame.
    if (Input::KeyPressed(Key::Escape))
        return Outcome::Cancelled;
    return Input::KeyPressed(Key::Enter) ? Outcome::Confirmed : Outcome::Editing;
}

} // namespace Stonefray
