#pragma once

#include <netinet/in.h>

#include <cstdint>

namespace Stonefray {

/// This machine's own address, at that port.
inline sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

} // namespace Stonefray
