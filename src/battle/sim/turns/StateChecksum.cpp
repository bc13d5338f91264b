/*
 * Reduces each frame's state to a CRC and chains these into one running value: BeginFrame hands
 * out the record, the caller fills it and EndFrame closes it, so the two belong in pairs.
 */
#include "battle/sim/turns/StateChecksum.h"

#include "engine/core/Crypto.h"

namespace Stonefray {

IBinarySerialiser& StateChecksum::BeginFrame() {
    m_BinarySerialiser.Clear();
    return m_BinarySerialiser;
}

void StateChecksum::EndFrame() {
    m_SimulationCRCBuffer.Serialise(Crypto::Crc32(m_BinarySerialiser.GetData()));
    // With four bytes to a CRC, the ninth frame brings 36 and triggers the fold, which leaves 4.
    if (m_SimulationCRCBuffer.GetDataSize() > MaxBufferedBytes) {
        const std::uint32_t folded = Value();
        m_SimulationCRCBuffer.Clear();
        m_SimulationCRCBuffer.Serialise(folded);
    }
}

std::uint32_t StateChecksum::Value() const {
    return Crypto::Crc32(m_SimulationCRCBuffer.GetData());
}

} // namespace Stonefray
