#pragma once

#include <string>
#include <string_view>

namespace Stonefray::Analytics::Utils {

/// "ReadyToOpen" becomes "ready_to_open".
std::string UpperCamelToUnderscores(std::string_view text);
/// "none", "mobile" or "wifi".
std::string GetNetworkConnectivity();

} // namespace Stonefray::Analytics::Utils
