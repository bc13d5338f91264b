/*
 * Write and Read must keep the same order of fields, since nothing in the body names them. A new
 * field has to go into both at the same place.
 */
#include "battle/sim/turns/PeerUpdate.h"

#include "foundation/serialisers/BitBuffer.h"

namespace Stonefray {

void PeerUpdate::Write(IBinarySerialiser& serialiser) const {
    BitBuffer body;
    body.Serialise(m_FromPlayerIndex);
    body.Serialise(m_SimClock);
    body.Serialise(m_MatchIdCheck);
    for (const std::uint16_t turn : m_AcknowledgedTurns)
        body.Serialise(turn);
    for (const TurnStream& stream : m_TurnStreams)
        stream.Serialise(body);
    serialiser.Serialise(body.GetSizedData());
}

bool PeerUpdate::Read(IBinarySerialiser& serialiser) {
    // Cleared first, so that a reused update keeps no turns from an earlier read.
    m_TurnStreams = {};
    Bytes bytes;
    if (!serialiser.Deserialise(bytes))
        return false;
    BitBuffer body(bytes);
    if (!body.Deserialise(m_FromPlayerIndex) || !body.Deserialise(m_SimClock) || !body.Deserialise(m_MatchIdCheck) ||
        !body.Deserialise(m_AcknowledgedTurns[0]) || !body.Deserialise(m_AcknowledgedTurns[1]))
        return false;
    // After a damaged first stream, nothing says where the second begins.
    if (m_TurnStreams[0].Deserialise(body))
        m_TurnStreams[1].Deserialise(body);
    // A damaged stream does not fail the update, because the clock and acknowledgements before it
    // were read whole.
    return true;
}

} // namespace Stonefray
