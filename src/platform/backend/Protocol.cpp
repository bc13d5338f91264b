#include "platform/backend/Protocol.h"

#include <nlohmann/json.hpp>

namespace Stonefray::Protocol {

Json Read(std::string_view text) {
    Json message = ReadJson(text, MessageLimits);
    if (!message.is_object())
        throw JsonRefused("not an object");
    return message;
}

Json Decode(std::string_view text) {
    try {
        return Read(text);
    } catch (const JsonRefused&) {
        return Json();
    }
}

std::string Encode(const Json& message) {
    return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Stonefray::Protocol
