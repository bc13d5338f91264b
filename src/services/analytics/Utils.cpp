/*
 * Turns state names and the device's connection into the lower-case words that analytics events
 * carry.
 */
#include "services/analytics/Utils.h"

#include "platform/Device.h"

#include <cctype>

namespace Stonefray::Analytics::Utils {

std::string UpperCamelToUnderscores(std::string_view text) {
    std::string result;
    // The characters are unsigned because isupper and tolower are undefined for negative values
    // other than EOF.
    for (const unsigned char character : text) {
        // The check on result keeps a leading capital from gaining an underscore; each later
        // capital gains one, so "ArenaXP" becomes "arena_x_p".
        if (std::isupper(character) && !result.empty())
            result += '_';
        result += static_cast<char>(std::tolower(character));
    }
    return result;
}

std::string GetNetworkConnectivity() {
    switch (Device::InternetReachability()) {
    case Device::Reachability::NotReachable: return "none";
    case Device::Reachability::ViaCarrierDataNetwork: return "mobile";
    case Device::Reachability::ViaLocalAreaNetwork: return "wifi";
    }
    return "unknown";
}

} // namespace Stonefray::Analytics::Utils
