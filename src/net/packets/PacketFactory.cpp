/*
 * Turns a packet type into an empty packet of the matching class, or into a name for the log. A
 * new type needs a case in both switches; without one in CreatePacket, its packets are dropped on
 * arrival.
 */
#include "net/packets/PeerUpdatePacket.h"
#include "net/packets/SmallPackets.h"

namespace Stonefray {

std::unique_ptr<IPacket> PacketFactory::CreatePacket(PacketType type) {
    switch (type) {
    case PacketType::PeerUpdatePacket: return std::make_unique<PeerUpdatePacket>();
    case PacketType::ServerAckPacket: return std::make_unique<ServerAckPacket>();
    case PacketType::KeepAlivePacket: return std::make_unique<KeepAlivePacket>();
    case PacketType::TauntPacket: return std::make_unique<TauntPacket>();
    case PacketType::VoteRematchPacket: return std::make_unique<VoteRematchPacket>();
    // Valid op codes run from 42 to 46; any other number ends here, so callers must check for
    // null.
    default: return nullptr;
    }
}

std::string_view PacketFactory::TypeName(PacketType type) {
    switch (type) {
    case PacketType::PeerUpdatePacket: return "PeerUpdatePacket";
    case PacketType::ServerAckPacket: return "ServerAckPacket";
    case PacketType::KeepAlivePacket: return "KeepAlivePacket";
    case PacketType::TauntPacket: return "TauntPacket";
    case PacketType::VoteRematchPacket: return "VoteRematchPacket";
    default: return "unknown";
    }
}

} // namespace Stonefray
