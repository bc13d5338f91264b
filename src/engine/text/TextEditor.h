#pragma once

#include <string>
#include <string_view>

namespace Stonefray {

/// A text with a caret, changed by what the player types.
class TextEditor {
public:
    enum class Outcome { Editing, Confirmed, Cancelled };

    /// `maxCharacters` of 0 or less is no limit.
    explicit TextEditor(std::string_view text = {}, bool multiLine = false, int maxCharacters = 0);

    std::string Text() const;
    /// The caret stays as far from the end as it was.
    void SetText(std::string_view text);
    /// How many characters lie before the caret.
    int Caret() const { return static_cast<int>(m_Caret); }
    void SetCaret(int caret);

    /// Applies this frame's keys. Enter confirms and Escape cancels; line breaks come only from pasting.
    Outcome ReadKeyboard();
    /// Whether some editor is taking the keys, so that Escape and Enter must not also work as shortcuts.
    static bool IsTyping();

private:
    void Insert(std::string_view text);
    /// Where the caret lands when it steps over one character as a reader counts them, such as a whole emoji.
    std::size_t Previous() const;
    std::size_t Next(std::size_t from) const;

    std::u32string m_Characters;
    std::size_t m_Caret = 0;
    bool m_MultiLine;
    int m_MaxCharacters;
};

} // namespace Stonefray
