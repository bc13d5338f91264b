/*
 * Turns text into JSON objects and back, for messages and for files alike. Read throws on what it
 * refuses, Decode turns that refusal into null, and CountKeys scans the raw text without building
 * anything.
 */
#include "platform/backend/Protocol.h"

#include <nlohmann/json.hpp>

namespace Stonefray::Protocol {

Json Read(std::string_view text, const JsonLimits& limits) {
    Json message = ReadJson(text, limits);
    if (!message.is_object())
        throw JsonRefused("not an object");
    return message;
}

Json Decode(std::string_view text, const JsonLimits& limits) {
    try {
        return Read(text, limits);
    } catch (const JsonRefused&) {
        return Json();
    }
}

// Counts the colons outside strings: {"a:b":[1]} gives 1 with a maxDepth of 2, and none with 1.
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

std::string Encode(const Json& message) {
    // Invalid UTF-8 is replaced; the default handler would throw.
    return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Stonefray::Protocol
