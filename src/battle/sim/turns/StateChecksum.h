#pragma once

#include "foundation/serialisers/RawBinarySerialiser.h"

namespace Stonefray {

/// A checksum of the whole match so far. Each frame's CRC joins a short buffer, which is folded into its own CRC
/// whenever it fills, so that one differing frame changes every later value.
class StateChecksum {
public:
    /// The emptied record for this frame's state.
    IBinarySerialiser& BeginFrame();
    void EndFrame();
    std::uint32_t Value() const;

private:
    static constexpr int MaxBufferedBytes = 32;

    RawBinarySerialiser m_BinarySerialiser;
    RawBinarySerialiser m_SimulationCRCBuffer;
};

} // namespace Stonefray
