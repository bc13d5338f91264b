#pragma once

#include "foundation/serialisers/RawBinarySerialiser.h"

namespace Stonefray {

/// A checksum of the whole match so far. Each frame's CRC joins a short buffer, which is folded into its own CRC
/// whenever it fills, so that one differing frame changes every later value.
class StateChecksum {
public:
    StateChecksum() { m_BinarySerialiser.Reserve(ExpectedStateBytes); }

    /// The emptied record for this frame's state.
    IBinarySerialiser& BeginFrame();
    void EndFrame();
    std::uint32_t Value() const;

private:
    static constexpr int MaxBufferedBytes = 32;
    /// Room for the state of a crowded board, so that the record does not grow during a battle.
    static constexpr size_t ExpectedStateBytes = 64 * 1024;

    RawBinarySerialiser m_BinarySerialiser;
    RawBinarySerialiser m_SimulationCRCBuffer;
};

} // namespace Stonefray
