/*
 * Records each call under one service name and runs completions inside the call, so a caller must
 * be ready for its callback before the function returns.
 */
#include "platform/services/SocialNetwork.h"

namespace Stonefray {

namespace {
constexpr char Name[] = "social_network";
}

void SocialNetwork::Init(const Callback<>& onComplete) {
    CallLog::Record(Name, "init");
    // Set before the callback, so that code run from it already sees IsInitialised as true.
    m_IsInitialised = true;
    onComplete();
}

void SocialNetwork::ActivateApp() {
    CallLog::Record(Name, "activate_app");
}

void SocialNetwork::LogAppEvent(std::string_view name, const EventParameters& parameters) {
    CallLog::Record(Name, "log_event " + std::string(name), parameters);
}

void SocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                             const Callback<>& onComplete) {
    CallLog::Record(Name, "log_in");
    onComplete();
}

} // namespace Stonefray
