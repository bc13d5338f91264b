/*
 * Passes the packet interface on to PeerUpdate's own Write and Read, and announces a received
 * update through IRelayLink's event.
 */
#include "net/packets/PeerUpdatePacket.h"

#include "battle/sim/turns/IRelayLink.h"

namespace Stonefray {

void PeerUpdatePacket::Serialise(IBinarySerialiser& serialiser) const {
    Write(serialiser);
}

bool PeerUpdatePacket::Deserialise(IBinarySerialiser& serialiser) {
    return Read(serialiser);
}

void PeerUpdatePacket::TriggerReceivedEvent() const {
    IRelayLink::OnPeerUpdate(*this);
}

} // namespace Stonefray
