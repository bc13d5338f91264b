#pragma once

#include "engine/core/DateTime.h"
#include "foundation/JsonFields.h"

#include <optional>
#include <string_view>

namespace Stonefray {

struct ChatMetadata {
    /// The message's place in its room, which identifies it there.
    int index = 0;
    /// The sender's player id.
    std::string source;
    std::string type;
    std::string roomId;
    /// Both in Unix milliseconds. A later version of a message has a larger time stamp.
    std::int64_t ts = 0;
    std::int64_t expiry = 0;
    JSON_FIELDS(index, source, type, roomId, ts, expiry);

    static constexpr char TextType[] = "text";
    static constexpr char DeletedType[] = "deleted";
    /// Both written by the server.
    static constexpr char ActivityType[] = "activity";
    static constexpr char JoinRequestType[] = "join_request";

    DateTime Date() const { return DateTime::FromUnixSeconds(ts / 1000); }

    /// None for text that is not a metadata object. Absent keys keep their defaults.
    static std::optional<ChatMetadata> FromJson(std::string_view text);
    /// One line of compact JSON, the keys in the order above. None if a text in it is not UTF-8.
    std::optional<std::string> ToJson() const;
};

/// One message of a guild's chat.
struct ChatData {
    ChatMetadata metadata;
    /// JSON text, whose form depends on the type.
    std::string payload;
};

} // namespace Stonefray
