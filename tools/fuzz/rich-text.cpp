// The markup of labels, which players' names and chat end up inside. Nothing may fail on it, and what comes out
// keeps one style for each character, one name for each sprite and sizes within bounds.

#include "FuzzInput.h"
#include "engine/text/RichText.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Stonefray;

namespace {

void CheckShape(const RichText& text) {
    Fuzz::Require(text.styles.size() == text.characters.size(), "a character without its style");
    const auto markers = std::ranges::count(text.characters, RichText::SpriteMarker);
    Fuzz::Require(static_cast<std::size_t>(markers) == text.sprites.size(), "a sprite without its marker");
    for (const CharacterStyle& style : text.styles)
        Fuzz::Require(style.size >= 1 && style.size <= RichText::MaxSize, "a size beyond the bounds");
    (void)text.PlainText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(float))
        return 0;
    // The first bytes are the label's own size, which markup may scale.
    float baseSize = 0;
    std::memcpy(&baseSize, data, sizeof baseSize);
    if (!std::isfinite(baseSize) || baseSize < 1 || baseSize > RichText::MaxSize)
        baseSize = 24;
    const std::string_view markup = Fuzz::Text(data + sizeof(float), size - sizeof(float));
    CheckShape(RichText::Parse(markup, baseSize));
    const RichText literal = RichText::Literal(markup, baseSize);
    Fuzz::Require(literal.sprites.empty(), "a literal text with a sprite");
    CheckShape(literal);
    return 0;
}
