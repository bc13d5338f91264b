#pragma once

#include "engine/core/OrderedMap.h"
#include "foundation/JsonFields.h"

#include <optional>
#include <string>

namespace Stonefray {

struct InboxMessage {
    /// A term or a plain text, with its parameters.
    struct CompoundString {
        std::string str;
        std::vector<std::string> params_array;
        JSON_FIELDS(str, params_array);

        std::string GetRawText() const;
    };

    /// A button under the message.
    struct MessageAction {
        std::string text;
        /// The name of one of the configuration's button colours.
        std::string colour;
        JSON_FIELDS(text, colour);
    };

    std::string id;
    int type = 0;
    /// When it was sent, in Unix seconds.
    std::int64_t ts = 0;
    std::optional<CompoundString> subject;
    std::optional<CompoundString> body;
    /// By the key that is sent back.
    OrderedMap<std::string, MessageAction> actions;
    JSON_FIELDS(id, type, ts, subject, body, actions);
};

} // namespace Stonefray
