#pragma once

#include "engine/render/Bitmap.h"

#include <memory>

namespace Stonefray {

/// A vector picture, which can be drawn at any size.
class Svg {
public:
    /// Throws if the text is not an SVG file with a size or a view box.
    explicit Svg(std::string_view text);

    Vector2 Size() const { return m_Size; }
    /// The root's `data-border="left bottom right top"`; zero without one.
    Vector4 Border() const { return m_Border; }

    /// Stretches the picture over that many pixels.
    Bitmap Draw(Vector2Int pixels) const;

private:
    std::shared_ptr<void> m_Handle;
    Vector2 m_Size;
    Vector4 m_Border;
};

} // namespace Stonefray
