#include "platform/backend/Protocol.h"

#include <nlohmann/json.hpp>

namespace Stonefray::Protocol {
namespace {

constexpr int MaxDepth = 24;
/// Objects keep their order, so reading one takes time in the square of its keys.
constexpr int MaxKeys = 4000;

bool IsTractable(std::string_view text) {
    int depth = 0;
    int keys = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && depth <= MaxDepth; ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']')
            --depth;
        else if (c == ':')
            ++keys;
    }
    return depth <= MaxDepth && keys <= MaxKeys;
}

} // namespace

Json Decode(std::string_view text) {
    Json message = IsTractable(text) ? Json::parse(text, nullptr, false) : Json();
    return message.is_object() ? std::move(message) : Json();
}

std::string Encode(const Json& message) {
    return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Stonefray::Protocol
