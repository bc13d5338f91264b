#pragma once

// The relay's frames, as docs/protocol.md describes them. Each is one ENet packet: a kind, then the kind's fields.

#include <cstddef>
#include <cstdint>

namespace Stonefray {

/// Also the number of the channel that carries it.
enum class RelayDelivery : std::uint8_t { Reliable, Unreliable, UnreliableSequenced };

namespace RelayProtocol {

enum class Frame : std::uint8_t {
    Hello = 1,  ///< to the relay: the access token
    Welcome,    ///< from the relay: the ids of the peers in the room, the receiver's among them
    PeerJoined, ///< from the relay: a peer id
    PeerLeft,   ///< from the relay: a peer id
    Packet,     ///< to the relay: op code, set of targets, payload; from it: op code, sender, payload
};

constexpr size_t ChannelCount = 3;
constexpr size_t PacketHeaderBytes = 3;
/// The largest peer update, with room to spare.
constexpr size_t MaxFrameBytes = 66 << 10;

constexpr int ServerPeerId = 0;
constexpr int MaxPeerId = 7;
constexpr std::uint8_t AllPeers = 0xff;

constexpr std::uint8_t ToByte(Frame frame) {
    return static_cast<std::uint8_t>(frame);
}

/// A peer's place in a set of targets.
constexpr std::uint8_t TargetBit(int peerId) {
    return peerId >= 1 && peerId <= MaxPeerId ? 1 << peerId : 0;
}

} // namespace RelayProtocol
} // namespace Stonefray
