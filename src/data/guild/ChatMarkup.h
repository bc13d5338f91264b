#pragma once

// The markup that a player may put into a guild chat message. Both ends apply the same filter: the game before it
// sends, and the server again, since a message reaches every member's screen.

#include "engine/core/Describe.h"
#include "foundation/JsonFields.h"

#include <string>
#include <vector>

namespace Stonefray {

/// One tag that may stay in a sent message, and the values that it may carry.
struct ChatTextTag {
    std::string Tag;
    /// Unrestricted, the tag stays as typed.
    bool RestrictValue = false;
    /// For a numeric value, when no values are listed.
    int MinValue = 0;
    int MaxValue = 0;
    /// When not empty, the only values allowed, exactly.
    std::vector<std::string> SupportedValues;
    JSON_FIELDS(Tag, RestrictValue, MinValue, MaxValue, SupportedValues);
    DESCRIBE_RECORD(ChatTextTag, Tag, RestrictValue, MinValue, MaxValue, SupportedValues);
};

namespace ChatMarkup {

/// Removes every opening tag that the list does not allow, and clamps the numbers of those that it restricts. What
/// stays is read by the labels as those tags and nothing else, however the text was built. Closing tags stay as typed.
std::string Filter(std::string_view text, const std::vector<ChatTextTag>& supportedTags);

/// What the server allows, and the game offers unless its content says otherwise.
const std::vector<ChatTextTag>& StandardTags();

} // namespace ChatMarkup
} // namespace Stonefray
