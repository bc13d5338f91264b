/*
 * Turns text into host, port and secure flag, builds URLs back from them, and keeps one current
 * address for the whole process. Parse strips the scheme, one closing slash and the port in turn,
 * and what remains must be a plain host name. A leftover path or a malformed port gives no address
 * rather than a partial one.
 */
#include "platform/ServerAddress.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Stonefray {
namespace {

constexpr std::uint16_t DefaultSecurePort = 443;

std::optional<ServerAddress> s_Current;

bool IsHostCharacter(unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-' || c == '_';
}

} // namespace

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
    ServerAddress address;
    if (const size_t end = text.find("://"); end != text.npos) {
        const std::string_view scheme = text.substr(0, end);
        address.secure = scheme == "wss" || scheme == "https";
        if (!address.secure && scheme != "ws" && scheme != "http")
            return std::nullopt;
        text.remove_prefix(end + 3);
    }
    if (address.secure)
        address.port = DefaultSecurePort;
    if (text.ends_with('/'))
        text.remove_suffix(1);

    if (const size_t colon = text.find(':'); colon != text.npos) {
        // from_chars refuses an empty port and one above 65535, such as 70000; the check on end
        // refuses trailing text, as in 80x.
        const auto [end, error] = std::from_chars(text.begin() + colon + 1, text.end(), address.port);
        if (error != std::errc() || end != text.end())
            return std::nullopt;
        text = text.substr(0, colon);
    }
    if (text.empty() || !std::ranges::all_of(text, IsHostCharacter))
        return std::nullopt;
    address.host = text;
    return address;
}

const std::optional<ServerAddress>& ServerAddress::Current() {
    return s_Current;
}

void ServerAddress::SetCurrent(std::optional<ServerAddress> address) {
    s_Current = std::move(address);
}

std::string ServerAddress::HostAndPort() const {
    return fmt::format("{}:{}", host, port);
}

std::string ServerAddress::HttpUrl(std::string_view path) const {
    return fmt::format("{}://{}{}", secure ? "https" : "http", HostAndPort(), path);
}

} // namespace Stonefray
