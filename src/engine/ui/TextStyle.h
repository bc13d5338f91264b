#pragma once

#include "engine/text/Font.h"

namespace Stonefray {

/// How a label looks, apart from its colour. The styles are named in content/text-styles.yaml.
struct TextStyle {
    /// None if there is no style of that name.
    static const TextStyle* Find(const std::string& name);

    float size = 18;
    Typeface font = Typeface::Body;
    /// These three are in ems, so that they follow the size. The shadow is the outline, moved down.
    float outline = 0;
    float shadow = 0;
    float letterSpacing = 0;
    Color outlineColour = Color::Black();
    float lineSpacing = 1;

    DESCRIBE_RECORD(TextStyle, size, font, outline, shadow, letterSpacing, outlineColour, lineSpacing);
};

} // namespace Stonefray
