#pragma once

#include "engine/render/Texture.h"

/// The few large textures that sprites and glyphs share, so that a whole screen takes a handful of draw calls.
///
/// Nothing is removed singly. When the pages have filled up they are all dropped between two frames, and whoever is
/// still on screen adds their picture again. A region is therefore good for as long as its texture reads as present;
/// those who keep many can watch Generation() instead.
namespace Stonefray::Atlas {

/// No side of a picture may be longer.
constexpr int MaxPictureSize = 2040;

TextureRegion Add(const Bitmap& picture);
/// A region of plain white, on the page that is being filled.
TextureRegion White();
/// Changes whenever the pages are dropped.
int Generation();

/// Drops the pages if there are too many. The renderer does this before it builds a frame.
void Trim();

} // namespace Stonefray::Atlas
