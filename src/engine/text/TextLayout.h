#pragma once

// From styled characters to glyphs in a box. Shaping is the dear step and does not depend on the box, so it is done
// once per text; wrapping and shrinking then work on the shaped glyphs.

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace Stonefray {

struct TextBox {
    /// An axis of 0 is unlimited, and text is then aligned about the box's edge.
    Vector2 size;
    /// (0, 0) is bottom left, (1, 1) top right.
    Vector2 alignment{0.5f};
    bool wrap = true;
    /// How far the text may shrink to fit.
    float minScale = 1;
    /// Cuts off, with an ellipsis, what does not fit even then.
    bool truncate = false;
    float lineSpacing = 1;
};

struct PlacedGlyph {
    enum class Kind : std::uint8_t { Letter, Emoji, Sprite, Space, LineBreak };

    Kind kind = Kind::Letter;
    Typeface face = Typeface::Body;
    /// The font's glyph, or the index of an inline sprite's name.
    std::uint32_t id = 0;
    /// The index of the first character that it shows.
    int character = 0;
    /// A letter's pen, or an icon's bottom left corner, from the bottom left of the box.
    Vector2 position;
    /// A letter's em, or an icon's side.
    float size = 0;
    float advance = 0;
    std::optional<Color> colour;
    /// The middle of its line.
    float lineCentre = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vector2 size;
    /// Where a character after the last would go: its left edge and the middle of its line.
    Vector2 end;
    int lineCount = 0;
    float scale = 1;
    bool truncated = false;
};

class ShapedText {
public:
    /// A line's height in ems. Capitals are centred in it.
    static constexpr float LineHeight = 1.2f;

    ShapedText() = default;
    /// `size` gives an empty line its height; `letterSpacing` is in ems.
    ShapedText(const RichText& text, Typeface face, float size, float letterSpacing = 0);

    /// The room it takes at full size, wrapped to `width` unless that is 0.
    Vector2 Measure(float width, float lineSpacing = 1) const;
    TextLayout Arrange(const TextBox& box) const;

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        /// Of its largest glyph.
        float em = 0;
        bool splitsWord = false;
    };

    void ShapeRun(const RichText& text, std::size_t begin, std::size_t end, Typeface face, float letterSpacing);
    bool MayBreakBefore(std::size_t glyph) const;
    Line NextLine(std::size_t begin, float width) const;
    std::vector<Line> Wrap(float width) const;
    bool Fits(const TextBox& box, float scale) const;
    float FitScale(const TextBox& box) const;
    std::vector<PlacedGlyph> Abbreviate(Line& line, float width) const;
    static Vector2 Extent(const std::vector<Line>& lines, float lineSpacing);

    /// At full size, each positioned relative to its own pen.
    std::vector<PlacedGlyph> m_Glyphs;
    std::u32string m_Characters;
    Typeface m_Face = Typeface::Body;
    float m_Size = 0;
};

} // namespace Stonefray
