/*
 * Implements the reading side and the resetting of a byte buffer whose valid length is kept apart
 * from its storage.
 */
#include "foundation/serialisers/RawBinarySerialiser.h"

namespace Stonefray {

bool RawBinarySerialiser::Deserialise(bool& value) {
    std::uint8_t byte = 0;
    const bool read = Deserialise(byte);
    value = byte != 0;
    return read;
}

void RawBinarySerialiser::Clear() {
    m_size = 0;
    m_deserialiseIndex = 0;
}

void RawBinarySerialiser::Initialise(ByteSpan data) {
    m_buffer.assign(data.begin(), data.end());
    m_size = data.size();
    m_deserialiseIndex = 0;
}

void RawBinarySerialiser::ReadBytes(std::span<std::uint8_t> bytes) {
    // The caller must have checked that enough bytes are left, as subspan does not check its
    // range.
    std::ranges::copy(GetData().subspan(m_deserialiseIndex, bytes.size()), bytes.begin());
    m_deserialiseIndex += bytes.size();
}

} // namespace Stonefray
