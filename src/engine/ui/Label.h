#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextStyle.h"

namespace Stonefray {

/// Rich text (see RichText.h) in a rectangle. It wraps, then shrinks, then ends in an ellipsis, so that it always
/// fits. A rectangle without a size sets no limit. `<sprite name=X>` shows the sprite Icons/X.
class Label : public Graphic, public ILayoutContent {
public:
    Label() { SetRaycastTarget(false); }

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);
    /// The text without its tags and sprites.
    std::string PlainText() const;
    void SetRichText(bool richText);
    float FontSize() const { return Style().size; }
    void SetFontSize(float size);

    /// Sprites and line breaks count; tags do not.
    int CharacterCount() const;
    int MaxVisibleCharacters() const { return m_MaxVisibleCharacters; }
    /// Hides the rest without moving any line.
    void SetMaxVisibleCharacters(int count);

    /// The room that it takes at full size, wrapped to `width` unless that is 0.
    Vector2 PreferredSize(float width = 0) const;
    /// Whether some of the text is cut off.
    bool IsTruncated() const { return Arranged().truncated; }

    /// While there is a caret, text that does not fit slides to keep it in view. None removes it.
    void SetCaret(std::optional<int> character, bool lit = true);
    /// The caret position nearest to a point in the object's own space.
    int CaretAt(Vector2 point) const;

    LayoutSize MeasureContent(Axis axis) override;
    void OnEnable() override { Layout::MarkDirty(Owner()); }
    void OnFieldWritten() override;
    void Validate(Lint& lint) const override;
    /// The names of the inline sprites of a text that do not exist.
    static std::vector<std::string> MissingSprites(std::string_view text);
    /// Reports each term whose text shows a sprite that does not exist, at its line.
    static void ValidateTerms(Lint& lint);

protected:
    void BuildMesh(UIMesh& mesh, const Rect& rect, float density) override;

private:
    struct Shaped {
        RichText text;
        ShapedText glyphs;
    };

    TextStyle Style() const;
    const Shaped& Shape() const;
    const TextLayout& Arranged() const;
    void AddText(UIMesh& mesh, Vector2 origin, float density) const;
    Rect CaretRect() const;
    Vector2 SlideToCaret() const;

    std::string m_Text;
    std::string m_Style = "body";
    Alignment m_Align = Alignment::Centre;
    /// These override the style.
    std::optional<float> m_Size, m_Outline;
    std::optional<Color> m_OutlineColour;
    bool m_Wrap = true;
    float m_MinScale = 0.6f;
    /// Turn this off for what players have written.
    bool m_RichText = true;
    int m_MaxVisibleCharacters = std::numeric_limits<int>::max();

    std::optional<int> m_Caret;
    bool m_CaretLit = false;
    mutable std::optional<Shaped> m_Shaped;
    mutable std::optional<TextLayout> m_Arranged;
    mutable Vector2 m_ArrangedFor;

    DESCRIBE(Label, Graphic, m_Text, m_Style, m_Align, m_Size, m_Outline, m_OutlineColour, m_Wrap, m_MinScale,
             m_RichText, m_MaxVisibleCharacters, SetText, SetMaxVisibleCharacters, FontSize, SetFontSize);
};

} // namespace Stonefray
