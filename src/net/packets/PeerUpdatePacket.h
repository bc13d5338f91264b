#pragma once

#include "battle/sim/turns/PeerUpdate.h"
#include "net/packets/IPacket.h"

namespace Stonefray {

/// A peer update as the relay carries it: bit-packed, with its length in front.
class PeerUpdatePacket final : public IPacket, public PeerUpdate {
public:
    PeerUpdatePacket() = default;
    explicit PeerUpdatePacket(PeerUpdate update) : PeerUpdate(std::move(update)) {}

    PacketFactory::PacketType GetTypeEnum() const override { return PacketFactory::PacketType::PeerUpdatePacket; }
    void Serialise(IBinarySerialiser& serialiser) const override;
    bool Deserialise(IBinarySerialiser& serialiser) override;
    void TriggerReceivedEvent() const override;
};

} // namespace Stonefray
