/*
 * Serves glyph pictures from the shared atlas, keeping the results in a cache for each thread.
 * Find rounds the request to a key and, on a miss, has the font rasterise those rounded values and
 * Add copy the picture into the atlas.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Atlas.h"

#include <cstring>
#include <map>
#include <utility>

namespace Stonefray::GlyphAtlas {
namespace {

/// Sizes, shifts and outlines are kept in quarters of a pixel.
constexpr float Steps = 4;
constexpr float MaxOutline = 48;
constexpr int MaxShadow = 48;

AtlasGlyph Add(const GlyphImage& image) {
    if (image.pixels.empty())
        return {};
    // A clear rim lets the edge fade out when the glyph is drawn scaled or turned.
    Bitmap picture({image.width + 2, image.height + 2});
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&picture.At(1, y + 1).r, &image.pixels[4 * y * image.width], 4 * image.width);
    // The rim pushes the corner out by a pixel: a bearing of (2, 10) and a height of 12 give (1,
    // -3).
    const Vector2 corner(image.bearing.x - 1, image.bearing.y - image.height - 1);
    const Vector2 size = picture.size;
    return {Atlas::Add(picture), {corner.x, corner.y, size.x, size.y}};
}

} // namespace

AtlasGlyph Find(Typeface face, std::uint32_t glyph, float size, float shift, float outline, int shadow) {
    using Key = std::tuple<Typeface, std::uint32_t, int, int, int, int>;
    static thread_local std::map<Key, AtlasGlyph> glyphs;
    static thread_local int generation = 0;
    // Regions found under another atlas generation are dropped before any lookup.
    if (std::exchange(generation, Atlas::Generation()) != Atlas::Generation())
        glyphs.clear();

    // A size of 20.1 becomes 80 steps, which is rasterised as 20.
    const Vector3 steps =
        glm::round(Vector3(Clamp(size, 1.0f, MaxSize), shift, Clamp(outline, 0.0f, MaxOutline)) * Steps);
    const auto [entry, isNew] =
        glyphs.try_emplace({face, glyph, RoundToInt(steps.x), RoundToInt(steps.y), RoundToInt(steps.z), shadow});
    AtlasGlyph& found = entry->second;
    // A blank glyph has no width and stays cached; one with a width but no texture is tried again.
    if (isNew || (found.bounds.width > 0 && !found.region.texture))
        found = Add(Font::Get(face).Rasterise(glyph, steps.x / Steps, steps.y / Steps, steps.z / Steps,
                                              Clamp(shadow, 0, MaxShadow)));
    return found;
}

} // namespace Stonefray::GlyphAtlas
