/*
 * Stands in for an attribution service by writing each call to CallLog under one name; it keeps no
 * state and raises no events.
 */
#include "platform/services/Attribution.h"

namespace Stonefray {

namespace {
constexpr char Name[] = "attribution";
}

// The developer key is a credential, so no call records it.
void Attribution::SetDeveloperKey(const std::string& key) {
    CallLog::Record(Name, "set_developer_key");
}

void Attribution::SetIsDebug(bool isDebug) {
    // The flag is recorded as one of two call names and changes nothing else here.
    CallLog::Record(Name, isDebug ? "enable_debug" : "disable_debug");
}

void Attribution::SetAppId(const std::string& id) {
    CallLog::Record(Name, "set_app", {{"id", id}});
}

void Attribution::SetCustomerUserId(const std::string& id) {
    CallLog::Record(Name, "set_customer", {{"id", id}});
}

void Attribution::Init(const std::string& developerKey, const std::string& callbackObjectName) {
    CallLog::Record(Name, "init", {{"callbacks", callbackObjectName}});
}

void Attribution::RequestConversionData() {
    CallLog::Record(Name, "request_conversion_data");
}

std::optional<std::string> Attribution::GetAttributionId() {
    CallLog::Record(Name, "get_attribution_id");
    // Empty, so callers must cope with having no id.
    return {};
}

void Attribution::TrackRichEvent(std::string_view name, const EventParameters& values) {
    // The event's name becomes part of the call's text, so "purchase" is recorded as "log_event
    // purchase", with its values alongside.
    CallLog::Record(Name, "log_event " + std::string(name), values);
}

} // namespace Stonefray
