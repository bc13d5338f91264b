/*
 * Turns a string into placed glyphs and those into quads, keeping the result of each stage. Shape
 * parses and shapes the text in its style, Arranged fits that to the rectangle, and BuildMesh
 * writes the quads. OnFieldWritten drops both kept results, so a change of text or style must go
 * through it, while a new size only repeats the arranging. With a caret, the text is also slid to
 * keep the caret in view and clipped to the box.
 */
#include "engine/ui/Label.h"

#include "engine/core/Content.h"
#include "engine/core/Lint.h"
#include "engine/core/Localisation.h"
#include "engine/core/Resources.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace Stonefray {
namespace {

using Kind = PlacedGlyph::Kind;

// In units, not pixels, so it grows with the density.
constexpr float CaretWidth = 2;
/// Below this many pixels to the em, letters on whole pixels look unevenly spaced.
constexpr float SmallText = 40;

/// A player may have typed the name, so a wrong one is no error.
Sprite* InlineSprite(const std::string& name) {
    // Only letters, digits and underscores reach the lookup, so a typed name cannot lead to
    // another folder. The character is unsigned because isalnum is undefined for negative values.
    const bool isPlain = std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    return isPlain ? Resources::Find<Sprite>("Icons/" + name) : nullptr;
}

/// Adds glyphs on the pixel grid that starts at `origin`.
struct GlyphWriter {
    UIMesh& mesh;
    Vector2 origin;
    float density;

    /// The outline and the shadow are in ems.
    void AddLetter(const PlacedGlyph& glyph, Color colour, float outline = 0, float shadow = 0) const {
        // A letter too large for the atlas is fetched at MaxSize and stretched. If that were 100,
        // a letter of size 80 at density 2 would need 160 pixels, and would be drawn from 100 at
        // 1.6 times the size.
        const float scale = std::min(density, GlyphAtlas::MaxSize / glyph.size);
        const float em = glyph.size * scale;
        Vector2 pen = glm::round(glyph.position * scale);
        // Small letters may also stand on half pixels: 10.3 becomes 10.5, which is pixel 10 and a
        // fraction of 0.5 for the atlas. Larger ones have a fraction of 0.
        if (em < SmallText)
            pen.x = std::round(glyph.position.x * scale * 2) / 2;
        const Vector2 pixel = glm::floor(pen);
        const AtlasGlyph found =
            GlyphAtlas::Find(glyph.face, glyph.id, em, pen.x - pixel.x, outline * em, RoundToInt(shadow * em));
        // The bounds are in pixels from the whole pixel; dividing by the scale turns them back
        // into units.
        mesh.AddQuad(
            RectBetween(origin + (pixel + found.bounds.Min()) / scale, origin + (pixel + found.bounds.Max()) / scale),
            found.region, Color32::From(colour));
    }

    void AddEmoji(PlacedGlyph glyph) const {
        // Put on a whole pixel first, so that at full density AddLetter's half-pixel rounding
        // leaves it there.
        glyph.position.x = std::round(glyph.position.x * density) / density;
        AddLetter(glyph, Color::White());
    }

    void AddSprite(const PlacedGlyph& glyph, Sprite& sprite) const {
        // The longer side becomes 1, so a 64 by 32 sprite at size 20 takes 20 by 10. It is centred
        // in a square of the glyph's size, here 5 above the bottom.
        const Vector2 shape = sprite.Size() / std::max(sprite.Size().x, sprite.Size().y);
        const Vector2 pixels = glm::round(shape * glyph.size * density);
        const Vector2 corner = glm::round((glyph.position + glyph.size / 2) * density - pixels / 2.0f);
        mesh.AddQuad(RectBetween(origin + corner / density, origin + (corner + pixels) / density),
                     sprite.Region(pixels), Color32::From(Color::White()));
    }
};

} // namespace

void Label::SetText(std::string_view text) {
    // InputField sets the same text each frame while it is edited; without this the text would be
    // shaped anew each time.
    if (m_Text == text)
        return;
    m_Text = text;
    OnFieldWritten();
}

void Label::SetRichText(bool richText) {
    if (std::exchange(m_RichText, richText) != richText)
        OnFieldWritten();
}

void Label::SetFontSize(float size) {
    if (std::exchange(m_Size, size) != size)
        OnFieldWritten();
}

void Label::OnFieldWritten() {
    m_Shaped.reset();
    m_Arranged.reset();
    Invalidate();
    Layout::MarkDirty(Owner());
}

std::string Label::PlainText() const {
    return Shape().text.PlainText();
}

int Label::CharacterCount() const {
    return static_cast<int>(Shape().text.characters.size());
}

void Label::SetMaxVisibleCharacters(int count) {
    // The arrangement covers hidden characters too, so only the mesh is outdated.
    if (std::exchange(m_MaxVisibleCharacters, count) != count)
        Invalidate();
}

TextStyle Label::Style() const {
    // An unknown name falls back to a default style, and Validate reports it. The size is clamped
    // whether it comes from the label or from the style.
    const TextStyle* named = TextStyle::Find(m_Style);
    TextStyle style = named ? *named : TextStyle{};
    style.size = Clamp(m_Size.value_or(style.size), 1.0f, RichText::MaxSize);
    style.outline = m_Outline.value_or(style.outline);
    style.outlineColour = m_OutlineColour.value_or(style.outlineColour);
    return style;
}

const Label::Shaped& Label::Shape() const {
    // The reference that this returns holds until OnFieldWritten resets the text.
    if (!m_Shaped) {
        const TextStyle style = Style();
        RichText text = m_RichText ? RichText::Parse(m_Text, style.size) : RichText::Literal(m_Text, style.size);
        ShapedText glyphs(text, style.font, style.size, style.letterSpacing);
        // The text is moved only now, after the glyphs have been shaped from it.
        m_Shaped = {std::move(text), std::move(glyphs)};
    }
    return *m_Shaped;
}

const TextLayout& Label::Arranged() const {
    const Vector2 size = glm::max(Rectangle().Size(), 0.0f);
    // The size is compared here because a resized rectangle does not reset the arrangement.
    if (!m_Arranged || m_ArrangedFor != size) {
        m_ArrangedFor = size;
        m_Arranged =
            Shape().glyphs.Arrange({size, FractionOf(m_Align), m_Wrap, m_MinScale, !m_Caret, Style().lineSpacing});
    }
    return *m_Arranged;
}

Vector2 Label::PreferredSize(float width) const {
    return Shape().glyphs.Measure(width, Style().lineSpacing);
}

LayoutSize Label::MeasureContent(Axis axis) {
    // The width is measured unwrapped. The height of a wrapped text depends on the rectangle's
    // present width, so the horizontal axis has to be laid out first.
    return {.preferred = PreferredSize(axis == AxisY && m_Wrap ? Rectangle().Width() : 0)[axis]};
}

void Label::SetCaret(std::optional<int> character, bool lit) {
    // The arrangement depends on whether there is a caret, not on where it is, so moving or
    // blinking it only rebuilds the mesh.
    if (character.has_value() != m_Caret.has_value())
        m_Arranged.reset();
    if (character != m_Caret || lit != m_CaretLit)
        Invalidate();
    m_Caret = character;
    m_CaretLit = lit;
}

int Label::CaretAt(Vector2 point) const {
    const TextLayout& layout = Arranged();
    // Takes the point into the space of the arranged glyphs, undoing the slide with which the text
    // is drawn.
    point -= Rectangle().LocalRect().Min() + SlideToCaret();
    const auto distance = [&](Vector2 place) {
        // Height is compared first, so the nearest line wins and then the nearest place on it: 3
        // off in height and 50 along beats 17 and 0.
        return std::pair(std::abs(place.y - point.y), std::abs(place.x - point.x));
    };
    // Starts from the place after the last character, which is also the answer for an empty text.
    // At equal distances the lower character wins.
    std::pair nearest(distance(layout.end), CharacterCount());
    for (const PlacedGlyph& glyph : layout.glyphs)
        nearest = std::min(nearest, {distance({glyph.position.x, glyph.lineCentre}), glyph.character});
    return nearest.second;
}

/// From the bottom left of the box.
Rect Label::CaretRect() const {
    const TextLayout& layout = Arranged();
    // The caret stands before the first glyph at or after its character, or at the end of the text
    // if there is none.
    const auto next =
        std::ranges::find_if(layout.glyphs, [&](const PlacedGlyph& glyph) { return glyph.character >= m_Caret; });
    const Vector2 place = next == layout.glyphs.end() ? layout.end : Vector2(next->position.x, next->lineCentre);
    const float height = FontSize() * layout.scale;
    return {place.x, place.y - height / 2, CaretWidth, height};
}

Vector2 Label::SlideToCaret() const {
    if (!m_Caret)
        return {};
    const Rect caret = CaretRect();
    // A caret that ends at 132 in a box 100 wide moves the text by -32; one that starts at -10
    // moves it by 10. A caret inside the box moves nothing.
    return glm::max(-caret.Min(), 0.0f) + glm::min(Rectangle().Size() - caret.Max(), 0.0f);
}

void Label::BuildMesh(UIMesh& mesh, const Rect& rect, float density) {
    if (!m_Caret)
        return AddText(mesh, rect.Min(), density);

    // The slide is rounded to whole pixels, or the glyphs would leave the grid that starts at the
    // rectangle's corner.
    const Vector2 origin = rect.Min() + glm::round(SlideToCaret() * density) / density;
    UIMesh whole;
    AddText(whole, origin, density);
    std::vector<HalfPlane> sides;
    // The negative insets widen the region by a caret's width at the left and the right.
    AddSides(sides, Inset(rect, {-CaretWidth, 0, -CaretWidth, 0}), 0, {});
    mesh.AddClipped(whole, sides);
    // Added after the clipping, so the caret itself is not cut. When it is unlit, the text keeps
    // its place.
    if (const Rect caret = CaretRect(); m_CaretLit)
        mesh.AddQuad(RectBetween(origin + caret.Min(), origin + caret.Max()), Atlas::White(), OpaqueColour());
}

void Label::AddText(UIMesh& mesh, Vector2 origin, float density) const {
    const TextStyle style = Style();
    const GlyphWriter writer{mesh, origin, density};
    const std::vector<PlacedGlyph>& all = Arranged().glyphs;
    // Stops at the first glyph past the limit, which relies on the glyphs being in the order of
    // their characters.
    const std::span glyphs(all.begin(), std::ranges::find_if(all, [&](const PlacedGlyph& glyph) {
                               return glyph.character >= m_MaxVisibleCharacters;
                           }));

    // All outlines go first, or each would bite into the letter before it.
    if (style.outline > 0 || style.shadow > 0)
        for (const PlacedGlyph& glyph : glyphs)
            if (glyph.kind == Kind::Letter)
                writer.AddLetter(glyph, style.outlineColour, style.outline, style.shadow);

    // A colour set on the glyph wins over the label's. A sprite that is not found draws nothing,
    // though its glyph keeps its place in the arrangement.
    for (const PlacedGlyph& glyph : glyphs)
        if (glyph.kind == Kind::Letter)
            writer.AddLetter(glyph, glyph.colour.value_or(Colour().WithAlpha(1)));
        else if (glyph.kind == Kind::Emoji)
            writer.AddEmoji(glyph);
        else if (Sprite* sprite = glyph.kind == Kind::Sprite ? InlineSprite(Shape().text.sprites[glyph.id]) : nullptr)
            writer.AddSprite(glyph, *sprite);
}

void Label::Validate(Lint& lint) const {
    if (!TextStyle::Find(m_Style))
        lint.Error(*this, fmt::format("there is no text style '{}'", m_Style));
    for (const std::string& name : MissingSprites(m_Text))
        lint.Error(*this, fmt::format("there is no sprite 'Icons/{}'", name));
    // Letters that the style outlines in their own colour run together into a smudge. A label that names its outline
    // colour itself, such as a shadow, means it.
    if (const TextStyle style = Style();
        !m_OutlineColour && style.outline > 0 && OpaqueColour() == Color32::From(style.outlineColour.WithAlpha(1)))
        lint.Error(*this, "it is outlined in the colour of its letters, which no one can read: give it Outline: 0");
}

std::vector<std::string> Label::MissingSprites(std::string_view text) {
    // Only the names are used, so the size of 1 has no effect on the result.
    std::vector<std::string> missing = RichText::Parse(text, 1).sprites;
    std::erase_if(missing, [](const std::string& name) { return InlineSprite(name) != nullptr; });
    return missing;
}

// Terms belong to no label, so an error names the term's location and key instead of an object.
void Label::ValidateTerms(Lint& lint) {
    for (const std::string& file : Content::List(Localisation::Folder, ".yaml"))
        for (const ContentNode& term : Content::FindDocument(Localisation::Folder, file)->Entries())
            for (const std::string& name : MissingSprites(term.Text()))
                lint.Error(fmt::format("{}: {} shows the sprite 'Icons/{}', which does not exist", term.Location(),
                                       term.Key(), name));
}

} // namespace Stonefray
