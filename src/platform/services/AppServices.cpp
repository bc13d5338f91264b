#include "platform/services/AppServices.h"

#include "engine/core/Crypto.h"
#include "engine/core/Preferences.h"

namespace Stonefray {

namespace {
constexpr char Name[] = "app_services";
}

void AppServices::CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete) {
    // Remote configuration comes from our own server, so nothing else has to be installed.
    onComplete(DependencyStatus::Available);
}

void AppServices::LogEvent(std::string_view name, const EventParameters& parameters) {
    CallLog::Record(Name, "log_event " + std::string(name), parameters);
}

void AppServices::SetCurrentScreen(const std::string& name) {
    CallLog::Record(Name, "set_screen", {{"name", name}});
}

void AppServices::SetUserId(const std::string& id) {
    CallLog::Record(Name, "set_user", {{"id", id}});
}

void AppServices::SetCrashReportKey(const std::string& key, const std::string& value) {
    CallLog::Record(Name, "set_crash_key", {{key, value}});
}

void AppServices::SetTokenRegistrationOnInit(bool enabled) {
    CallLog::Record(Name, enabled ? "enable_token_registration" : "disable_token_registration");
    // As a phone's would, the token comes later, once whoever switched this on has had the time to listen.
    if (!std::exchange(m_TokenRegistration, enabled) && enabled)
        m_TokenDue = true;
}

void AppServices::DeliverMessage(const PushMessage& message) {
    if (!m_TokenRegistration)
        return;
    CallLog::Record(Name, "push_message", {{"from", message.From}});
    OnMessageReceived(message);
}

void AppServices::DeliverPending() {
    if (std::exchange(m_TokenDue, false)) {
        if (!Preferences::HasKey(TokenKey))
            Preferences::SetString(TokenKey, "desktop-" + Crypto::RandomHex(16));
        OnTokenReceived(Preferences::GetString(TokenKey));
    }
    for (const std::string& link : m_Links.Take())
        OnDynamicLink(link);
}

} // namespace Stonefray
