#pragma once

#include "backend/core/Replies.h"

namespace Stonefray::BackendWrapper::Login {

/// Raised last when a login has been taken in, after the backend and the match have heard of it.
inline thread_local Event<> OnTakenIn;

/// Logs in, brings the config bundle up to date and replaces the profile. `onComplete` is told whether a new bundle
/// was downloaded. For a suspended account neither callback runs.
void SendLogin(const std::string& reason, Callback<> onFailed = {}, Callback<bool> onComplete = {});
/// Signs in as this device's player, who is created under that name if new.
void DeviceAuthentication(const std::string& displayName, Callback<> onComplete);

} // namespace Stonefray::BackendWrapper::Login
