#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Stonefray {

/// Signing in through whichever games service the platform has.
namespace SocialLogin {

bool WantAutomaticSocialConnect();
void SetWantAutomaticSocialConnect(bool want);

/// May ask the player whether to switch accounts, and logs in again if they do.
void ConnectSocialProviders(Callback<bool> onComplete, bool failSilently);
void DisconnectSocialProvider();

} // namespace SocialLogin

namespace GsLogin {

/// A description of the platform, which the backend only stores.
std::string GetLoginInfo();

} // namespace GsLogin

} // namespace Stonefray
