#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Stonefray {

/// Where a server is. It speaks WebSocket and HTTP on one port.
struct ServerAddress {
    static constexpr std::uint16_t DefaultPort = 7643;

    std::string host;
    std::uint16_t port = DefaultPort;
    bool secure = false;

    /// Reads HOST or HOST:PORT, optionally after ws://, wss://, http:// or https://.
    static std::optional<ServerAddress> Parse(std::string_view text);

    /// The server of this run of the game: the one named on the command line, or its own child. None before either.
    static const std::optional<ServerAddress>& Current();
    static void SetCurrent(std::optional<ServerAddress> address);

    std::string HostAndPort() const;
    /// `path` is empty or begins with a slash.
    std::string HttpUrl(std::string_view path = {}) const;

    bool operator==(const ServerAddress&) const = default;
};

} // namespace Stonefray
