#pragma once

#include "engine/core/DateTime.h"
#include "foundation/JsonFields.h"

namespace Stonefray {

struct ChatMetadata {
    /// The message's place in its room, which identifies it there.
    int index = 0;
    /// The sender's player id.
    std::string source;
    std::string type;
    std::string roomId;
    /// Both in Unix milliseconds.
    std::int64_t ts = 0;
    std::int64_t expiry = 0;
    JSON_FIELDS(index, source, type, roomId, ts, expiry);

    DateTime Date() const { return DateTime::FromUnixSeconds(ts / 1000); }
};

/// One message of a guild's chat.
struct ChatData {
    ChatMetadata metadata;
    /// JSON text, whose form depends on the type.
    std::string payload;
};

} // namespace Stonefray
