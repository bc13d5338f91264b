#pragma once

// The game's typefaces, read from their system packages. Measures are in ems and unhinted, so a text that has been
// shaped once can be laid out at any size, and lays out alike at every resolution.

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Stonefray {

enum class Typeface : std::uint8_t { Heading, Body, Heavy, Symbols, Emoji };
DESCRIBE_ENUM(Typeface, Heading, Body, Heavy);

struct ShapedGlyph {
    std::uint32_t id = 0;
    /// The index of the first character that it shows.
    int character = 0;
    float advance = 0;
    Vector2 offset;
};

struct GlyphImage {
    int width = 0;
    int height = 0;
    /// From the pen to the top left corner, y up.
    Vector2Int bearing;
    /// RGBA with premultiplied alpha, top row first. Letters are white.
    std::vector<std::uint8_t> pixels;
};

class Font {
public:
    /// The side of an emoji or an inline sprite. A little over the em, or it looks small beside heavy letters.
    static constexpr float IconSize = 1.15f;

    /// Loads it on first use. Throws, naming the package, if its file is missing.
    static const Font& Get(Typeface face);
    /// The file that a typeface is read from, for a library that reads fonts itself.
    static std::string_view FilePath(Typeface face);
    /// One emoji filling a square of `side` pixels; empty if there is no such emoji.
    static GlyphImage RasteriseEmoji(std::string_view emoji, int side);

    explicit Font(Typeface face);
    ~Font();

    bool Has(char32_t character) const;
    float CapHeight() const { return m_CapHeight; }
    std::vector<ShapedGlyph> Shape(std::u32string_view characters) const;

    /// A letter at `size` pixels to the em, moved right by a fraction of a pixel and grown all round by `outline`
    /// pixels, and downward by `shadow` more. An emoji only fills a square of `size` pixels.
    GlyphImage Rasterise(std::uint32_t glyph, float size, float shift = 0, float outline = 0, int shadow = 0) const;

private:
    struct Handles;

    std::unique_ptr<Handles> m_Handles;
    Typeface m_Face;
    float m_UnitsPerEm = 1;
    float m_CapHeight = 0;
};

} // namespace Stonefray
