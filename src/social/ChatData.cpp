/*
 * Turns chat metadata into JSON text and back, giving none rather than a half-filled result when
 * the text cannot be read.
 */
#include "social/ChatData.h"

#include "foundation/JsonSerializer.h"

namespace Stonefray {

std::optional<ChatMetadata> ChatMetadata::FromJson(std::string_view text) {
    // Json::parse would throw on malformed text, so it is tested first.
    if (!Json::accept(text))
        return std::nullopt;
    const Json json = Json::parse(text);
    ChatMetadata metadata;
    if (!json.is_object() || !JsonSerializer::Read(json, metadata).Succeeded())
        return std::nullopt;
    return metadata;
}

std::string ChatMetadata::ToJson() const {
    return JsonSerializer::Write(*this).dump();
}

} // namespace Stonefray
