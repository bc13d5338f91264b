#include "platform/backend/Protocol.h"

#include <nlohmann/json.hpp>

namespace Stonefray::Protocol {
std::optional<int> CountKeys(std::string_view text, int maxDepth) {
    int depth = 0;
    int keys = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else if ((c == '{' || c == '[') && ++depth > maxDepth)
            return std::nullopt;
        else if (c == '}' || c == ']')
            --depth;
        else if (c == ':')
            ++keys;
    }
    return keys;
}

Json Decode(std::string_view text, Limits limits) {
    // The parser takes a NUL for the end of its input and would leave whatever follows unread. JSON has no raw NUL
    // of its own, even in a string, so a text that holds one is refused whole.
    const bool whole = text.find('\0') == std::string_view::npos;
    const std::optional<int> keys = whole ? CountKeys(text, limits.depth) : std::nullopt;
    Json message = keys && *keys <= limits.keys ? Json::parse(text, nullptr, false) : Json();
    return message.is_object() ? std::move(message) : Json();
}

std::string Encode(const Json& message) {
    return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Stonefray::Protocol
