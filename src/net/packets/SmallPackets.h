/*
 * Defines packets that each name their type, move their fields through a serialiser, and announce
 * themselves through a static event of their own class. TriggerReceivedEvent passes the packet
 * itself by reference, so listeners see the fields as Deserialise left them. The events are
 * thread_local: a listener added on one thread is not called for a packet triggered on another.
 */
#pragma once

#include "engine/core/Event.h"
#include "net/packets/IPacket.h"

namespace Stonefray {

/// From the relay: it has heard us.
class ServerAckPacket final : public IPacket {
public:
    static inline thread_local Event<const ServerAckPacket&> OnServerAckPacket;

    PacketFactory::PacketType GetTypeEnum() const override { return PacketFactory::PacketType::ServerAckPacket; }
    void Serialise(IBinarySerialiser& serialiser) const override {}
    // There are no fields to read, so this cannot fail; the type alone is the message.
    bool Deserialise(IBinarySerialiser& serialiser) override { return true; }
    void TriggerReceivedEvent() const override { OnServerAckPacket(*this); }
};

/// Sent when there is nothing else to send, so that the relay keeps acknowledging.
class KeepAlivePacket final : public IPacket {
public:
    static inline thread_local Event<const KeepAlivePacket&> OnKeepAlivePacket;

    PacketFactory::PacketType GetTypeEnum() const override { return PacketFactory::PacketType::KeepAlivePacket; }
    void Serialise(IBinarySerialiser& serialiser) const override {}
    bool Deserialise(IBinarySerialiser& serialiser) override { return true; }
    void TriggerReceivedEvent() const override { OnKeepAlivePacket(*this); }
};

class TauntPacket final : public IPacket {
public:
    static inline thread_local Event<const TauntPacket&> OnTauntPacket;

    int m_fromPlayerIndex = 0;
    int m_tauntId = 0;

    PacketFactory::PacketType GetTypeEnum() const override { return PacketFactory::PacketType::TauntPacket; }
    void Serialise(IBinarySerialiser& serialiser) const override;
    bool Deserialise(IBinarySerialiser& serialiser) override;
    void TriggerReceivedEvent() const override { OnTauntPacket(*this); }
};

// Carries the vote either way: m_wantRematch tells a yes from a no, and is false until it is set
// or read.
class VoteRematchPacket final : public IPacket {
public:
    static inline thread_local Event<const VoteRematchPacket&> OnVoteRematchPacket;

    int m_fromPlayerIndex = 0;
    bool m_wantRematch = false;

    PacketFactory::PacketType GetTypeEnum() const override { return PacketFactory::PacketType::VoteRematchPacket; }
    void Serialise(IBinarySerialiser& serialiser) const override;
    bool Deserialise(IBinarySerialiser& serialiser) override;
    void TriggerReceivedEvent() const override { OnVoteRematchPacket(*this); }
};

} // namespace Stonefray
