/*
 * Loads the game's fonts, shapes text with HarfBuzz and turns glyphs into RGBA images with
 * FreeType. Get opens a font the first time a thread asks for it. Shape gives glyph ids with
 * places measured in ems, and Rasterise takes such an id and a size in pixels. Letters come out
 * white, with an optional outline and shadow from Grow, while emoji are scaled from their stored
 * pictures by Resample. Shaping and rasterising change state inside the handles although the
 * methods are const, so a Font belongs to one thread.
 */
#include "engine/text/Font.h"

#include "engine/core/Text.h"

#include <fmt/format.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace Stonefray {
namespace {

struct FontFile {
    const char* path;
    const char* package;
};

/// In the order of Typeface.
constexpr FontFile FontFiles[] = {
    {"/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf", "fonts-league-spartan"},
    {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"},
    {"/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf", "fonts-league-spartan"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
    {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji"}};

/// FreeType counts in 64ths of a pixel.
constexpr float Subpixels = 64;

/// Whitens a coverage bitmap, growing it with a round pen that is dragged `drop` pixels down.
GlyphImage Grow(const FT_Bitmap& bitmap, Vector2Int bearing, float radius, int drop) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    const int reach = CeilToInt(radius);
    // The drop adds rows only at the bottom: a 10 by 12 letter with radius 1.5 and drop 3 has
    // reach 2 and becomes 14 by 19. The bearing moves left and up by the reach, so the letter
    // itself stays in place.
    GlyphImage image{width + 2 * reach, height + 2 * reach + drop, bearing + Vector2Int(-reach, reach)};
    image.pixels.resize(4 * image.width * image.height);

    const auto coverage = [&](int x, int y) -> int {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : bitmap.buffer[y * bitmap.pitch + x];
    };
    // Keeps the strongest value, so overlapping strokes do not add up, and a negative value
    // changes nothing. Equal channels make white already multiplied by its alpha.
    const auto raise = [&](int x, int y, int value) {
        std::uint8_t* pixel = &image.pixels[4 * ((y + reach) * image.width + x + reach)];
        if (value > *pixel)
            std::fill_n(pixel, 4, static_cast<std::uint8_t>(std::min(value, 255)));
    };

    // A pixel's coverage says how far into it the edge lies, which keeps the grown edge as smooth as the letter's.
    std::vector<std::pair<Vector2Int, int>> pen;
    // Each entry is what a pen pixel adds to the coverage. With radius 2 and no drop, (1, 0) adds
    // 255, (2, 0) adds 0 and (2, 1) takes away 60, so a solid pixel leaves 195 there. At -255 or
    // less nothing could show.
    for (int y = -reach; y <= reach + drop; ++y)
        for (int x = -reach; x <= reach; ++x)
            if (const int gain = RoundToInt(255 * (radius - std::hypot(x, y - Clamp(y, 0, drop)))); gain > -255)
                pen.emplace_back(Vector2Int(x, y), gain);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int own = coverage(x, y);
            raise(x, y, own);
            const int least =
                std::min({coverage(x - 1, y), coverage(x + 1, y), coverage(x, y - 1), coverage(x, y + 1)});
            // Only edge pixels drag the pen, as pixels with four solid neighbours lie inside the
            // letter. Coverage beyond the bitmap is 0, so a letter that touches its border has an
            // edge there too.
            if (own > 0 && least < 255)
                for (const auto& [offset, gain] : pen)
                    raise(x + offset.x, y + offset.y, own + gain);
        }
    return image;
}

/// Fits an emoji's one stored picture (BGRA) into a square, averaging the pixels under each new one.
GlyphImage Resample(const FT_Bitmap& bitmap, int side) {
    GlyphImage image{side, side, {0, side}, std::vector<std::uint8_t>(4 * side * side)};
    const Vector2 source(bitmap.width, bitmap.rows);
    // The longer side fills the square and the shorter is centred: 136 by 128 into 64 gives a step
    // of 2.125, and the height covers about 60 rows.
    const float step = std::max(source.x, source.y) / static_cast<float>(side);
    // When enlarging, a box one source pixel wide amounts to linear interpolation.
    const float box = std::max(step, 1.0f);

    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Vector2 low = source / 2.0f + (Vector2(x, y) + 0.5f - static_cast<float>(side) / 2) * step - box / 2;
            const Vector2Int first = glm::max(glm::floor(low), Vector2(0));
            const Vector2Int end = glm::min(glm::ceil(low + box), source);
            Vector4 sum(0);
            for (int row = first.y; row < end.y; ++row)
                for (int column = first.x; column < end.x; ++column) {
                    const Vector2 corner(column, row);
                    const Vector2 overlap = glm::min(corner + 1.0f, low + box) - glm::max(corner, low);
                    const unsigned char* pixel = bitmap.buffer + row * bitmap.pitch + 4 * column;
                    // Weighs each source pixel by the area it shares with the box and turns BGRA
                    // into RGBA. FreeType's colours are already multiplied by alpha, so they can
                    // be averaged directly.
                    sum += Vector4(pixel[2], pixel[1], pixel[0], pixel[3]) * (overlap.x * overlap.y);
                }
            // Divides by the whole box even where it hangs over the picture's border, which fades
            // the edge to transparent.
            for (int channel = 0; channel < 4; ++channel)
                image.pixels[4 * (y * side + x) + channel] =
                    static_cast<std::uint8_t>(std::min(sum[channel] / (box * box) + 0.5f, 255.0f));
        }
    return image;
}

} // namespace

struct Font::Handles {
    Handles() = default;
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    // Also runs when Font's constructor throws, since m_Handles is complete by then; the shaper
    // may still be null.
    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    /// Belongs to the library.
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
};

// If opening throws, the slot stays empty and the next call tries again. The reference lasts as
// long as the thread.
const Font& Font::Get(Typeface face) {
    static thread_local std::array<std::optional<Font>, std::size(FontFiles)> fonts;
    std::optional<Font>& font = fonts[static_cast<std::size_t>(face)];
    return font ? *font : font.emplace(face);
}

// Draws only the first glyph, so a sequence must be one the font joins into a single picture.
// Glyph 0 means the font lacks it, and the image is then empty.
GlyphImage Font::RasteriseEmoji(std::string_view emoji, int side) {
    const Font& font = Get(Typeface::Emoji);
    const std::vector<ShapedGlyph> glyphs = font.Shape(Text::ToCodePoints(emoji));
    if (glyphs.empty() || glyphs.front().id == 0)
        return {};
    return font.Rasterise(glyphs.front().id, static_cast<float>(side));
}

Font::Font(Typeface face) : m_Handles(std::make_unique<Handles>()), m_Face(face) {
    const FontFile& file = FontFiles[static_cast<std::size_t>(face)];
    if (FT_Init_FreeType(&m_Handles->library) != 0 ||
        FT_New_Face(m_Handles->library, file.path, 0, &m_Handles->face) != 0)
        throw std::runtime_error(fmt::format("Cannot read the font {}; install {}", file.path, file.package));
    // The emoji font holds pictures of fixed size, so one is chosen here and Rasterise scales the
    // result.
    if (face == Typeface::Emoji)
        FT_Select_Size(m_Handles->face, 0);

    hb_blob_t* blob = hb_blob_create_from_file(file.path);
    hb_face_t* tables = hb_face_create(blob, 0);
    m_Handles->shaper = hb_font_create(tables);
    m_UnitsPerEm = static_cast<float>(hb_face_get_upem(tables));
    // The shaper keeps its own references to the tables and the file; these calls only give up
    // ours.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);

    // Measured from a letter, because the fonts' own tables disagree with their outlines.
    hb_codepoint_t capital = 0;
    hb_glyph_extents_t extents{};
    if (hb_font_get_nominal_glyph(m_Handles->shaper, 'H', &capital))
        hb_font_get_glyph_extents(m_Handles->shaper, capital, &extents);
    // A capital 700 units high in an em of 1000 gives 0.7. Without an H the extents stay zero, and
    // so does the height.
    m_CapHeight = static_cast<float>(extents.y_bearing) / m_UnitsPerEm;
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_Handles->shaper, character, &glyph);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view characters) const {
    hb_buffer_t* buffer = m_Handles->buffer;
    // The buffer is reused, and clearing it also forgets the direction and script, so both are set
    // again each time.
    hb_buffer_clear_contents(buffer);
    const std::vector<hb_codepoint_t> codepoints(characters.begin(), characters.end());
    const int length = static_cast<int>(codepoints.size());
    hb_buffer_add_codepoints(buffer, codepoints.data(), length, 0, length);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    // Ligatures would hide a letter from the caret and from text that is revealed letter by letter.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, std::numeric_limits<unsigned>::max()};
    // The last argument counts the features: emoji pass none, so sequences may still join into one
    // picture.
    hb_shape(m_Handles->shaper, buffer, &noLigatures, m_Face == Typeface::Emoji ? 0 : 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    // After shaping, codepoint holds a glyph id, and cluster is the index of the character it came
    // from. An advance of 550 units in an em of 1000 becomes 0.55, or 11 pixels at size 20.
    for (unsigned i = 0; i < count; ++i)
        glyphs[i] = {infos[i].codepoint, static_cast<int>(infos[i].cluster),
                     static_cast<float>(positions[i].x_advance) / m_UnitsPerEm,
                     Vector2(positions[i].x_offset, positions[i].y_offset) / m_UnitsPerEm};
    return glyphs;
}

GlyphImage Font::Rasterise(std::uint32_t glyph, float size, float shift, float outline, int shadow) const {
    FT_Face face = m_Handles->face;
    if (m_Face == Typeface::Emoji) {
        // Shift, outline and shadow do not apply to emoji, and a glyph without a colour picture
        // gives an empty image.
        const bool loaded = FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) == 0;
        if (!loaded || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
            return {};
        return Resample(face->glyph->bitmap, std::max(RoundToInt(size), 1));
    }

    // A shift of 0.25 pixels is 16 subpixels. The face keeps its transform between calls, so it is
    // set even when the shift is 0.
    FT_Vector move{RoundToInt(shift * Subpixels), 0};
    FT_Set_Transform(face, nullptr, &move);
    // With no resolution given, FreeType assumes 72 dots per inch, which makes a point a pixel.
    // Blank glyphs such as the space have no width and give an empty image.
    if (FT_Set_Char_Size(face, 0, RoundToInt(size * Subpixels), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 || face->glyph->bitmap.width == 0)
        return {};
    return Grow(face->glyph->bitmap, {face->glyph->bitmap_left, face->glyph->bitmap_top}, outline, shadow);
}

std::string_view Font::FilePath(Typeface face) {
    return FontFiles[static_cast<std::size_t>(face)].path;
}

} // namespace Stonefray
