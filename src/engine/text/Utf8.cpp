/*
 * Converts between UTF-8 and code points, and counts and cuts text by code point. Length and
 * Prefix both go through Decode, so they treat malformed input alike.
 */
#include "engine/text/Utf8.h"

#include <utf8proc.h>

namespace Stonefray::Utf8 {

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    // There are never more characters than bytes.
    characters.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
        const utf8proc_ssize_t used = utf8proc_iterate(bytes, std::ssize(text), &character);
        // An invalid byte becomes one replacement character and is skipped alone, so the loop
        // always advances.
        characters += used > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
        text.remove_prefix(used > 0 ? used : 1);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        // A value beyond Unicode's range encodes to zero bytes and adds nothing.
        const utf8proc_ssize_t used = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        text.append(bytes.begin(), bytes.begin() + used);
    }
    return text;
}

int Length(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

// A negative count gives an empty text, and one beyond the length gives the whole.
std::string Prefix(std::string_view text, int count) {
    return Encode(Decode(text).substr(0, std::max(count, 0)));
}

} // namespace Stonefray::Utf8
