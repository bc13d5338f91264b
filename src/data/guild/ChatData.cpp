/*
 * Converts a chat message's metadata between JSON text and its struct, refusing unsuitable text
 * with an empty result rather than an exception.
 */
#include "data/guild/ChatData.h"

#include "engine/core/JsonLimits.h"
#include "foundation/JsonSerializer.h"
#include "foundation/JsonWrapper.h"

namespace Stonefray {

std::optional<ChatMetadata> ChatMetadata::FromJson(std::string_view text) {
    // Six plain values, with room for what a later server may add.
    constexpr JsonLimits Limits{.bytes = 64 << 10, .depth = 8, .keys = 256, .values = 4096};
    Json json;
    try {
        json = ReadJson(text, Limits);
    } catch (const JsonRefused&) {
        return std::nullopt;
    }
    ChatMetadata metadata;
    // The limits only bound the text's size and shape. A list or a bare number can pass them, so
    // the object test is still needed.
    if (!json.is_object() || !JsonSerializer::Read(json, metadata).Succeeded())
        return std::nullopt;
    return metadata;
}

std::optional<std::string> ChatMetadata::ToJson() const {
    return JsonWrapper::Serialize(*this);
}

} // namespace Stonefray
