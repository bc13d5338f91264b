#pragma once

// The markup that labels understand: <color=#rrggbb> or <color=orange>, <size=24>, <size=+4> or <size=80%>, <b>,
// <br> and <sprite name=X>. Values may be quoted. Players' names end up inside markup, so nothing here can fail: a
// tag that is unknown or malformed is shown as it was typed, an unclosed one lasts to the end of the text, a stray
// closing tag is dropped, and sizes are limited.

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Stonefray {

struct CharacterStyle {
    /// None for the label's own colour.
    std::optional<Color> colour;
    float size = 0;
    bool bold = false;

    bool operator==(const CharacterStyle&) const = default;
};

struct RichText {
    /// Stands in `characters` for each inline sprite.
    static constexpr char32_t SpriteMarker = U'\uFFFC';
    static constexpr float MaxSize = 200;

    static RichText Parse(std::string_view markup, float size);
    /// Takes every character literally.
    static RichText Literal(std::string_view text, float size);

    /// What a reader sees, without the tags and the sprites.
    std::string PlainText() const;

    std::u32string characters;
    /// One for each character.
    std::vector<CharacterStyle> styles;
    /// One name for each SpriteMarker, in order.
    std::vector<std::string> sprites;
};

} // namespace Stonefray
