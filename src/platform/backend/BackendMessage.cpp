/*
 * Wraps one shared, read-only JSON object, so that copies of a payload point at the same data. The
 * lookups answer a missing or mistyped part with an empty text or a null section instead of
 * throwing, so callers can chain them.
 */
#include "platform/backend/BackendMessage.h"

#include <nlohmann/json.hpp>

namespace Stonefray {

BackendPayload::BackendPayload(Json baseData) : m_BaseData(std::make_shared<const Json>(std::move(baseData))) {}

std::string BackendPayload::Text(std::string_view key) const {
    const auto value = m_BaseData->find(key);
    return value != m_BaseData->end() && value->is_string() ? value->get<std::string>() : std::string();
}

const Json& BackendPayload::Section(std::string_view key) const {
    // One null serves every absent section, so the reference returned here is valid either way. A
    // found section lives only as long as some copy of the payload.
    static const Json absent;
    const auto value = m_BaseData->find(key);
    return value != m_BaseData->end() && value->is_object() ? *value : absent;
}

bool BackendResponse::HasErrors() const {
    return Errors().is_object();
}

bool BackendResponse::IsTimeout() const {
    // Matches {"error": {"error": "timeout"}}. Without an error section this searches null, where
    // find returns end().
    const auto error = Errors().find("error");
    return error != Errors().end() && *error == "timeout";
}

} // namespace Stonefray
