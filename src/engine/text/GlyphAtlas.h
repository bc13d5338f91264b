#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace Stonefray {

struct AtlasGlyph {
    /// Has no texture if the glyph is blank.
    TextureRegion region;
    /// In pixels from the pen, y up.
    Rect bounds;
};

/// Glyphs are rasterised at the size at which they are shown, into the atlas that sprites use.
namespace GlyphAtlas {

/// Larger text is scaled up from this many pixels to the em.
constexpr float MaxSize = 320;

/// Takes what Font::Rasterise takes, and rounds it so that near neighbours share a picture.
AtlasGlyph Find(Typeface face, std::uint32_t glyph, float size, float shift = 0, float outline = 0, int shadow = 0);

} // namespace GlyphAtlas

} // namespace Stonefray
