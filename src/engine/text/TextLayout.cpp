/*
 * Shapes styled text into glyphs at full size, then wraps, shrinks, cuts and places them in a box.
 * The constructor picks a face for each character and shapes runs of equal face and size; the
 * glyphs are not changed after that. Arrange finds a scale with FitScale, wraps again at that
 * scale, cuts what is left over and places copies of the glyphs. Shrinking is done by enlarging
 * the room instead of the glyphs, so results are multiplied by the scale only at the very end.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <numeric>

namespace Stonefray {
namespace {

using Kind = PlacedGlyph::Kind;

/// A box made to a text's measure must hold that text, whatever the rounding.
constexpr float Tolerance = 0.01f;
/// Few distinct sizes keep the glyph atlas small.
constexpr float ShrinkStep = 0.05f;
constexpr char32_t EmojiSelector = U'\uFE0F';

/// Joiners, variation selectors, the keycap and flag tags: they belong to the character before them.
bool ExtendsEmoji(char32_t character) {
    return character == U'\u200D' || character == EmojiSelector || character == U'\u20E3' ||
           (character >= U'\U000E0020' && character <= U'\U000E007F');
}

Typeface Bolder(Typeface face) {
    return face == Typeface::Body ? Typeface::Heading : Typeface::Heavy;
}

/// The heading face has smaller letters than the body face, whose bold it is.
float ScaleOf(Typeface face, Typeface base) {
    return base == Typeface::Body && face == Typeface::Heading ? 1.12f : 1;
}

// Gives one face for each character. Extenders, and whatever follows a joiner, take the face
// before them, so that an emoji sequence stays in one run and is shaped as a whole. An emoji
// selector asks for the emoji face even where the text face has the character; reading one past
// the last character is valid and gives a null. Characters up to '~' skip the font lookup, and
// Symbols is the last resort.
std::vector<Typeface> ChooseFaces(const RichText& text, Typeface base) {
    std::vector<Typeface> faces;
    for (std::size_t i = 0; i < text.characters.size(); ++i) {
        const char32_t character = text.characters[i];
        Typeface face = text.styles[i].bold ? Bolder(base) : base;
        if (i > 0 && (ExtendsEmoji(character) || text.characters[i - 1] == U'\u200D'))
            face = faces.back();
        else if (text.characters[i + 1] == EmojiSelector && Font::Get(Typeface::Emoji).Has(character))
            face = Typeface::Emoji;
        else if (character > U'~' && character != RichText::SpriteMarker && !Font::Get(face).Has(character))
            face = Font::Get(Typeface::Emoji).Has(character) ? Typeface::Emoji : Typeface::Symbols;
        faces.push_back(face);
    }
    return faces;
}

bool IsIcon(const PlacedGlyph& glyph) {
    return glyph.kind == Kind::Emoji || glyph.kind == Kind::Sprite;
}

/// The size that its style asked for.
float Em(const PlacedGlyph& glyph, Typeface base) {
    if (IsIcon(glyph))
        return glyph.size / Font::IconSize;
    return glyph.size / ScaleOf(glyph.face, base);
}

} // namespace

ShapedText::ShapedText(const RichText& text, Typeface face, float size, float letterSpacing)
    : m_Characters(text.characters), m_Face(face), m_Size(size) {
    const std::vector<Typeface> faces = ChooseFaces(text, face);
    const auto standsAlone = [&](std::size_t i) {
        return m_Characters[i] == U'\n' || m_Characters[i] == RichText::SpriteMarker;
    };
    // A run ends where face or size changes, and line breaks and sprites are runs of their own:
    // "ab\ncd" gives [0, 2), [2, 3) and [3, 5). Colour does not end a run, as each glyph takes it
    // from its own character.
    std::size_t begin = 0;
    for (std::size_t i = 1; i <= faces.size(); ++i)
        if (i == faces.size() || faces[i] != faces[begin] || text.styles[i].size != text.styles[begin].size ||
            standsAlone(i) || standsAlone(begin)) {
            ShapeRun(text, begin, i, faces[begin], letterSpacing);
            begin = i;
        }

    // Sprites are numbered in text order, which is the order of their names in RichText.
    std::uint32_t sprite = 0;
    for (PlacedGlyph& glyph : m_Glyphs)
        if (glyph.kind == Kind::Sprite)
            glyph.id = sprite++;
}

void ShapedText::ShapeRun(const RichText& text, std::size_t begin, std::size_t end, Typeface face,
                          float letterSpacing) {
    const float em = text.styles[begin].size;
    const float letterSize = em * ScaleOf(face, m_Face);
    const float side = em * Font::IconSize;
    const int first = static_cast<int>(begin);
    // Centres the icon on the capitals: with a cap height of 0.7 and an em of 20, the side is 23
    // and the corner lies 4.5 below the baseline.
    const auto addIcon = [&](Kind kind, std::uint32_t id, int character) {
        const Vector2 corner(0, (Font::Get(m_Face).CapHeight() * em - side) / 2);
        m_Glyphs.push_back({kind, face, id, character, corner, side, side + letterSpacing * em});
    };

    if (m_Characters[begin] == U'\n')
        return m_Glyphs.push_back({Kind::LineBreak, m_Face, 0, first, {}, em});
    if (m_Characters[begin] == RichText::SpriteMarker)
        return addIcon(Kind::Sprite, 0, first);

    for (const ShapedGlyph& glyph :
         Font::Get(face).Shape(std::u32string_view(m_Characters).substr(begin, end - begin))) {
        // Shape counts characters from the start of the run, so the run's start is added. Glyphs
        // without an advance, such as combining marks, get no letter spacing, or they would drift
        // from their letter; in the emoji face they are left out.
        const int character = first + glyph.character;
        if (face != Typeface::Emoji)
            m_Glyphs.push_back({m_Characters[character] == U' ' ? Kind::Space : Kind::Letter, face, glyph.id, character,
                                glyph.offset * letterSize, letterSize,
                                glyph.advance > 0 ? (glyph.advance + letterSpacing) * letterSize : 0,
                                text.styles[character].colour});
        else if (glyph.advance > 0)
            addIcon(Kind::Emoji, glyph.id, character);
    }
}

// Needs a glyph before this one. A hyphen allows a break only after a letter, so "well-known" may
// split but "-5" stays together.
bool ShapedText::MayBreakBefore(std::size_t glyph) const {
    const PlacedGlyph& previous = m_Glyphs[glyph - 1];
    const bool afterHyphen =
        m_Characters[previous.character] == U'-' && glyph > 1 && m_Glyphs[glyph - 2].kind == Kind::Letter;
    return previous.kind == Kind::Space || afterHyphen ||
           (previous.kind == Kind::Emoji && m_Glyphs[glyph].kind == Kind::Emoji);
}

// Takes glyphs until one would cross the width, then goes back to the last place where a break was
// allowed. With letters of 10, a space of 5 and a width of 50, "aaa bbb" reaches 55 at the second
// b and returns the line saved before the first b, with a width of 30. A width of 0 breaks only at
// line breaks.
ShapedText::Line ShapedText::NextLine(std::size_t begin, float width) const {
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.end < m_Glyphs.size()) {
        const PlacedGlyph& glyph = m_Glyphs[line.end];
        // Spaces at the end of a line hang beyond it.
        const bool takesRoom = glyph.kind != Kind::Space && glyph.advance > 0;
        // A line with no width yet takes its glyph however wide it is, so every line makes
        // progress and Wrap ends.
        if (takesRoom && line.width > 0) {
            if (MayBreakBefore(line.end))
                atLastBreak = line;
            if (width > 0 && pen + glyph.advance > width + Tolerance) {
                // The line saved at a break was copied before this flag is set, so only a line cut
                // inside a word carries it.
                line.splitsWord = true;
                return atLastBreak.value_or(line);
            }
        }
        pen += glyph.advance;
        if (takesRoom)
            line.width = pen;
        line.em = std::max(line.em, Em(glyph, m_Face));
        ++line.end;
        if (glyph.kind == Kind::LineBreak)
            break;
    }
    return line;
}

// The result is never empty. An empty text, or one that ends in a line break, gets a last line
// without glyphs, whose height comes from m_Size.
std::vector<ShapedText::Line> ShapedText::Wrap(float width) const {
    std::vector<Line> lines;
    for (std::size_t next = 0; next < m_Glyphs.size(); next = lines.back().end)
        lines.push_back(NextLine(next, width));
    if (m_Glyphs.empty() || m_Glyphs.back().kind == Kind::LineBreak)
        lines.push_back({m_Glyphs.size(), m_Glyphs.size(), 0, m_Size});
    return lines;
}

// Spacing applies between lines, not after the last: two lines of em 20 at a spacing of 1.5 take
// 36 + 24 = 60.
Vector2 ShapedText::Extent(const std::vector<Line>& lines, float lineSpacing) {
    Vector2 extent(0);
    for (const Line& line : lines) {
        extent.x = std::max(extent.x, line.width);
        extent.y += line.em * LineHeight * (&line == &lines.back() ? 1 : lineSpacing);
    }
    return extent;
}

Vector2 ShapedText::Measure(float width, float lineSpacing) const {
    return m_Glyphs.empty() ? Vector2(0) : Extent(Wrap(width), lineSpacing);
}

// Divides the box by the scale, so a box 100 wide offers 200 at half scale. A split word counts as
// not fitting, so text shrinks before it breaks inside a word.
bool ShapedText::Fits(const TextBox& box, float scale) const {
    const Vector2 room = box.size / scale;
    const std::vector<Line> lines = Wrap(box.wrap ? room.x : 0);
    Vector2 extent = Extent(lines, box.lineSpacing);
    // The space above and below the letters of a single line may stick out.
    if (lines.size() == 1)
        extent.y /= LineHeight;
    return (room.x <= 0 || extent.x <= room.x + Tolerance) && (room.y <= 0 || extent.y <= room.y + Tolerance) &&
           std::ranges::none_of(lines, &Line::splitsWord);
}

// Tries scales from 1 downward in steps. The least scale is returned whether or not the text fits,
// and its lower limit keeps the division by the scale away from zero.
float ShapedText::FitScale(const TextBox& box) const {
    const float least = Clamp(box.minScale, ShrinkStep, 1.0f);
    for (float scale = 1; scale > least; scale -= ShrinkStep)
        if (Fits(box, scale))
            return scale;
    return least;
}

/// Shortens a line to make room for an ellipsis, and returns that.
std::vector<PlacedGlyph> ShapedText::Abbreviate(Line& line, float width) const {
    std::vector<PlacedGlyph> dots = ShapedText(RichText::Literal("...", m_Size), m_Face, m_Size).m_Glyphs;
    const auto addAdvance = [](float sum, const PlacedGlyph& glyph) { return sum + glyph.advance; };
    // Summed afresh because line.width leaves out trailing spaces, which take room once dots
    // follow them.
    line.width = std::accumulate(m_Glyphs.begin() + line.begin, m_Glyphs.begin() + line.end, 0.0f, addAdvance) +
                 std::accumulate(dots.begin(), dots.end(), 0.0f, addAdvance);
    // With letters of 10, dots of 3 each and a width of 50, six letters start at 69 and two are
    // dropped, leaving 49. Trailing spaces and line breaks go as well, so the dots follow a
    // visible glyph. In a very narrow box only the dots remain.
    while (line.end > line.begin) {
        const PlacedGlyph& last = m_Glyphs[line.end - 1];
        if ((width <= 0 || line.width <= width) && last.kind != Kind::Space && last.kind != Kind::LineBreak)
            break;
        line.width -= last.advance;
        --line.end;
    }
    // The dots stand for the first character that was cut.
    for (PlacedGlyph& dot : dots)
        dot.character = line.end < m_Glyphs.size() ? m_Glyphs[line.end].character : 0;
    return dots;
}

TextLayout ShapedText::Arrange(const TextBox& box) const {
    TextLayout layout;
    layout.scale = FitScale(box);
    const Vector2 room = box.size / layout.scale;
    std::vector<Line> lines = Wrap(box.wrap ? room.x : 0);

    const std::size_t wanted = lines.size();
    if (box.truncate && room.y > 0) {
        // Keeps at least one line. With an em of 20, a spacing of 1 and a room of 60, two lines
        // reach 48 and a third would need 72, so two are kept.
        std::size_t kept = 1;
        for (float top = lines[0].em * LineHeight * box.lineSpacing;
             kept < wanted && top + lines[kept].em * LineHeight <= room.y + Tolerance; ++kept)
            top += lines[kept].em * LineHeight * box.lineSpacing;
        lines.resize(kept);
    }

    // The top edge of the block, y up: a block 48 high in a room of 100 starts at 48, 74 or 100
    // for an alignment of 0, 0.5 or 1.
    float top = Lerp(Extent(lines, box.lineSpacing).y, room.y, box.alignment.y);
    for (Line& line : lines) {
        // Abbreviate must run before the pen is set, because it changes the line's width and end.
        const bool tooWide = box.truncate && room.x > 0 && line.width > room.x + Tolerance;
        std::vector<PlacedGlyph> dots;
        if (tooWide || (&line == &lines.back() && lines.size() < wanted))
            dots = Abbreviate(line, room.x);
        layout.truncated |= !dots.empty();

        const float centre = top - line.em * LineHeight / 2;
        // The baseline lies half a cap height below the middle of the line, and the cap height is
        // that of the base face even for glyphs from other faces.
        Vector2 pen((room.x - line.width) * box.alignment.x, centre - Font::Get(m_Face).CapHeight() * line.em / 2);
        // Works on a copy, so the shaped text can be arranged again for another box. The pen moves
        // in unscaled units and must do so before the advance is scaled.
        const auto place = [&](PlacedGlyph glyph) {
            glyph.position = (pen + glyph.position) * layout.scale;
            pen.x += glyph.advance;
            glyph.size *= layout.scale;
            glyph.advance *= layout.scale;
            glyph.lineCentre = centre * layout.scale;
            layout.glyphs.push_back(glyph);
        };
        std::for_each(m_Glyphs.begin() + line.begin, m_Glyphs.begin() + line.end, place);
        std::ranges::for_each(dots, place);
        // Each line overwrites this, so the last one stays. The pen has also passed trailing
        // spaces, which line.width leaves out.
        layout.end = Vector2(pen.x, centre) * layout.scale;
        top -= line.em * LineHeight * box.lineSpacing;
    }
    layout.size = Extent(lines, box.lineSpacing) * layout.scale;
    layout.lineCount = static_cast<int>(lines.size());
    return layout;
}

} // namespace Stonefray
