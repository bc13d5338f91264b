/*
 * Passes the fields of the two packets that have any through the serialiser. Writing and reading
 * use the same order, and changing one without the other would swap the values.
 */
#include "net/packets/SmallPackets.h"

#include "foundation/serialisers/IBinarySerialiser.h"

namespace Stonefray {

void TauntPacket::Serialise(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(m_fromPlayerIndex);
    serialiser.Serialise(m_tauntId);
}

bool TauntPacket::Deserialise(IBinarySerialiser& serialiser) {
    // A failed first read skips the second, so m_tauntId keeps its former value.
    return serialiser.Deserialise(m_fromPlayerIndex) && serialiser.Deserialise(m_tauntId);
}

void VoteRematchPacket::Serialise(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(m_fromPlayerIndex);
    serialiser.Serialise(m_wantRematch);
}

bool VoteRematchPacket::Deserialise(IBinarySerialiser& serialiser) {
    return serialiser.Deserialise(m_fromPlayerIndex) && serialiser.Deserialise(m_wantRematch);
}

} // namespace Stonefray
