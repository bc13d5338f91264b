#pragma once

#include "platform/relay/RelayProtocol.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

namespace Stonefray {

/// A UDP socket that carries relay frames, for either end. It never judges a connection dead by silence: both ends
/// hear from each other many times a second, and decide that for themselves.
class EnetHost {
public:
    /// Never used twice by one host; 0 names none.
    using ConnectionId = unsigned;

    struct Event {
        enum class Type { Connected, Disconnected, Received };
        Type type;
        ConnectionId connection;
        std::vector<std::uint8_t> frame;
        RelayDelivery delivery = RelayDelivery::Reliable;
        /// Of a disconnection: the other end said that it leaves for good, rather than that it will try again.
        bool forGood = false;
    };

    /// For making one connection. Both constructors throw if they cannot open the socket.
    EnetHost();
    /// For accepting connections.
    EnetHost(const std::string& host, std::uint16_t port);
    EnetHost(const EnetHost&) = delete;
    EnetHost& operator=(const EnetHost&) = delete;
    ~EnetHost();

    /// 0 if the host's name is unknown.
    ConnectionId Connect(const std::string& host, std::uint16_t port);
    /// Tells the other end, as far as one datagram can, and whether for good. No event follows at this end.
    void Drop(ConnectionId connection, bool forGood = false);

    std::optional<Event> Poll();
    /// Goes out with the next Poll() or Flush().
    void Send(ConnectionId connection, RelayDelivery delivery, std::span<const std::uint8_t> frame);
    void Flush();

    /// The descriptor, to wait on.
    int Socket() const;

private:
    ConnectionId Register(_ENetPeer& peer);

    _ENetHost* m_Host;
    std::map<ConnectionId, _ENetPeer*> m_Peers;
    std::map<const _ENetPeer*, ConnectionId> m_Connections;
    ConnectionId m_LastConnection = 0;
};

} // namespace Stonefray
