#pragma once

// A packet that came through the relay, read as the game reads it. Peers repeat each other's turns, so whatever is
// read must also be written again: reading what was written gives the same bytes once more.

#include "FuzzInput.h"
#include "foundation/serialisers/RawBinarySerialiser.h"
#include "net/packets/IPacket.h"
#include "net/packets/PeerUpdatePacket.h"

#include <memory>

namespace Stonefray::Fuzz {

inline Bytes Written(const IPacket& packet) {
    RawBinarySerialiser out;
    packet.Serialise(out);
    const ByteSpan data = out.GetData();
    return {data.begin(), data.end()};
}

inline void CheckCommands(const PeerUpdate& update) {
    for (const TurnStream& stream : update.m_TurnStreams)
        for (const SimulationTurn& turn : stream.m_Turns)
            for (const UserCommandPtr& command : turn.m_UserCommands)
                Require(command && command->IsEncodable(), "read a command that cannot be written");
}

inline void CheckPacket(int opCode, ByteSpan payload) {
    const auto type = static_cast<PacketFactory::PacketType>(opCode);
    const std::unique_ptr<IPacket> packet = PacketFactory::CreatePacket(type);
    if (!packet)
        return;
    RawBinarySerialiser in(payload);
    if (!packet->Deserialise(in))
        return;
    if (const auto* update = dynamic_cast<const PeerUpdatePacket*>(packet.get()))
        CheckCommands(*update);

    const Bytes once = Written(*packet);
    const std::unique_ptr<IPacket> again = PacketFactory::CreatePacket(type);
    RawBinarySerialiser reread(once);
    Require(again->Deserialise(reread), "cannot read a packet that was written");
    Require(Written(*again) == once, "a packet reads back otherwise than it was written");
}

} // namespace Stonefray::Fuzz
