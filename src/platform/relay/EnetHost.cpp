/*
 * Wraps one ENet host and hands out numeric ids in place of its peers, for the connecting and the
 * accepting end alike. Two maps, id to peer and peer to id, change together: Register fills both,
 * while Drop and a disconnection seen by Poll clear both. Poll services the socket without waiting
 * and returns one event at a time, so callers repeat it until it returns nothing. Send only queues
 * a frame.
 */
#include "platform/relay/EnetHost.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Stonefray {
namespace {

constexpr size_t MaxConnections = 1024;
constexpr size_t MaxConnectionsPerAddress = 128;
constexpr enet_uint32 HourInMilliseconds = 3'600'000;

ENetHost* Open(const ENetAddress* address, size_t connections) {
    // A static local, so ENet is initialised once per process, before the first host is created.
    [[maybe_unused]] static const int initialised = enet_initialize();
    ENetHost* host = enet_host_create(address, connections, RelayProtocol::ChannelCount, 0, 0);
    if (!host)
        throw std::runtime_error(fmt::format("Cannot open UDP port {}", address ? address->port : 0));
    host->maximumPacketSize = RelayProtocol::MaxFrameBytes;
    host->maximumWaitingData = 16 * RelayProtocol::MaxFrameBytes;
    // One address can take at most 128 of the 1024 places, an eighth of them.
    host->duplicatePeers = MaxConnectionsPerAddress;
    return host;
}

/// What a disconnection carries when its sender will not try again.
constexpr enet_uint32 ForGood = 1;

std::optional<ENetAddress> Resolve(const std::string& host, std::uint16_t port) {
    ENetAddress address{.host = 0, .port = port};
    return enet_address_set_host(&address, host.c_str()) == 0 ? std::optional(address) : std::nullopt;
}

void TuneForLossyLinks(ENetPeer& peer) {
    // A ping is reliable, and a run of bad luck with one would end a connection that works.
    enet_peer_ping_interval(&peer, HourInMilliseconds);
    // The 0 leaves ENet's default retry limit in place, but the minimum of an hour keeps that
    // limit from ending a connection any sooner.
    enet_peer_timeout(&peer, 0, HourInMilliseconds, HourInMilliseconds);
    // ENet would answer jitter by dropping unreliable packets itself.
    peer.packetThrottleDeceleration = 0;
}

enet_uint32 FlagsFor(RelayDelivery delivery) {
    if (delivery == RelayDelivery::Reliable)
        return ENET_PACKET_FLAG_RELIABLE;
    // Without a flag ENet sequences unreliable packets and discards late ones, which is what
    // UnreliableSequenced wants; Unreliable opts out of that. The fragment flag keeps a frame too
    // large for one datagram unreliable, where ENet would otherwise send its pieces reliably.
    const enet_uint32 order = delivery == RelayDelivery::Unreliable ? ENET_PACKET_FLAG_UNSEQUENCED : 0;
    return order | ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
}

} // namespace

EnetHost::EnetHost() : m_Host(Open(nullptr, 1)) {}

EnetHost::EnetHost(const std::string& host, std::uint16_t port) {
    const auto address = Resolve(host, port);
    if (!address)
        throw std::runtime_error(fmt::format("Unknown host {}", host));
    m_Host = Open(&*address, MaxConnections);
}

EnetHost::~EnetHost() {
    // Each Drop takes its entry out of the map, so the loop ends; it must run while the host that
    // owns the peers still exists.
    while (!m_Peers.empty())
        Drop(m_Peers.begin()->first);
    enet_host_destroy(m_Host);
}

EnetHost::ConnectionId EnetHost::Connect(const std::string& host, std::uint16_t port) {
    const auto address = Resolve(host, port);
    ENetPeer* peer = address ? enet_host_connect(m_Host, &*address, RelayProtocol::ChannelCount, 0) : nullptr;
    return peer ? Register(*peer) : 0;
}

void EnetHost::Drop(ConnectionId connection, bool forGood) {
    if (const auto entry = m_Peers.extract(connection)) {
        // A parting word, such as a last vote, goes first.
        Flush();
        m_Connections.erase(entry.mapped());
        enet_peer_disconnect_now(entry.mapped(), forGood ? ForGood : 0);
    }
}

std::optional<EnetHost::Event> EnetHost::Poll() {
    for (ENetEvent event; enet_host_service(m_Host, &event, 0) > 0;) {
        const auto known = m_Connections.find(event.peer);
        const ConnectionId connection = known != m_Connections.end() ? known->second : 0;

        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            TuneForLossyLinks(*event.peer);
            // A connection begun by Connect already has its id and keeps it; an incoming one gets
            // its id here.
            return Event{Event::Type::Connected, connection ? connection : Register(*event.peer)};
        }
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            std::vector frame(event.packet->data, event.packet->data + event.packet->dataLength);
            enet_packet_destroy(event.packet);
            return Event{Event::Type::Received, connection, std::move(frame),
                         static_cast<RelayDelivery>(event.channelID)};
        }
        // A disconnection of a peer without an id is passed over, and the loop goes on to the next
        // event.
        if (connection) {
            m_Peers.erase(connection);
            m_Connections.erase(known);
            return Event{.type = Event::Type::Disconnected, .connection = connection, .forGood = event.data == ForGood};
        }
    }
    return std::nullopt;
}

void EnetHost::Send(ConnectionId connection, RelayDelivery delivery, std::span<const std::uint8_t> frame) {
    const auto peer = m_Peers.find(connection);
    if (peer == m_Peers.end())
        return;
    ENetPacket* packet = enet_packet_create(frame.data(), frame.size(), FlagsFor(delivery));
    // ENet owns the packet once it is queued; after a refusal it is still ours to destroy.
    if (packet && enet_peer_send(peer->second, static_cast<enet_uint8>(delivery), packet) != 0)
        enet_packet_destroy(packet);
}

void EnetHost::Flush() {
    enet_host_flush(m_Host);
}

int EnetHost::Socket() const {
    return m_Host->socket;
}

EnetHost::ConnectionId EnetHost::Register(ENetPeer& peer) {
    // Incremented before use, so the first id is 1 and 0 stays free to mean none.
    m_Peers[++m_LastConnection] = &peer;
    return m_Connections[&peer] = m_LastConnection;
}

} // namespace Stonefray
