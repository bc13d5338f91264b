#pragma once

// What travels through the relay during a match. A packet's type is the relay message's op code, and its payload is
// written with RawBinarySerialiser. Each class announces received packets through a static event, so that listeners
// need no reference to the connection.

#include <cstdint>
#include <memory>
#include <string_view>

namespace Stonefray {

class IBinarySerialiser;
class IPacket;

namespace PacketFactory {

enum class PacketType : std::uint32_t {
    PacketType_Begin = 42,
    PeerUpdatePacket = PacketType_Begin,
    ServerAckPacket,
    KeepAlivePacket,
    TauntPacket,
    VoteRematchPacket,
    PacketType_End
};

/// An empty packet to read into; none for an unknown type.
std::unique_ptr<IPacket> CreatePacket(PacketType type);
std::string_view TypeName(PacketType type);

} // namespace PacketFactory

class IPacket {
public:
    virtual ~IPacket() = default;

    virtual PacketFactory::PacketType GetTypeEnum() const = 0;
    virtual void Serialise(IBinarySerialiser& serialiser) const = 0;
    /// False if the payload is incomplete. Bytes left over are ignored.
    virtual bool Deserialise(IBinarySerialiser& serialiser) = 0;
    virtual void TriggerReceivedEvent() const = 0;
};

} // namespace Stonefray
