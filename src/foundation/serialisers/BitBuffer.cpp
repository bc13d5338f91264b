/*
 * Packs values into a byte vector bit by bit and unpacks them in the same order. Writes and reads
 * move the same cursor, while a separate size marks the end of the valid bits. Multi-bit values
 * and byte runs all go through the single-bit methods.
 */
#include "foundation/serialisers/BitBuffer.h"

namespace Stonefray {

void BitBuffer::WriteBit(bool bit) {
    // Doubling alone could not grow an empty buffer, hence the minimum of 1. It loops because Seek
    // may have put the cursor far past the end.
    while (m_CursorBits / 8 >= m_Buffer.size())
        m_Buffer.resize(std::max<size_t>(m_Buffer.size() * 2, 1));
    // Or can only set bits, so this relies on the byte being zero where nothing was written yet.
    m_Buffer[m_CursorBits / 8] |= bit << m_CursorBits % 8;
    m_SizeBits = std::max(m_SizeBits, ++m_CursorBits);
}

bool BitBuffer::ReadBit(bool& bit) {
    bit = false;
    if (m_CursorBits >= m_SizeBits)
        return false;
    bit = (m_Buffer[m_CursorBits / 8] >> m_CursorBits % 8) & 1;
    ++m_CursorBits;
    return true;
}

void BitBuffer::Serialise(std::uint32_t value, int numBits) {
    for (; numBits > 0; --numBits, value >>= 1)
        WriteBit(value & 1);
}

bool BitBuffer::Deserialise(std::uint32_t& value, int numBits) {
    value = 0;
    // Checked before the first bit, so a refused read leaves the cursor where it was.
    if (GetRemainingBits() < numBits || numBits > 32)
        return false;
    for (int i = 0; i < numBits; ++i) {
        bool bit = false;
        ReadBit(bit);
        // The lowest bit comes first: 6 in three bits is read as 0, 1, 1, giving 0 + 2 + 4.
        value |= std::uint32_t{bit} << i;
    }
    return true;
}

void BitBuffer::Clear() {
    m_Buffer.assign(InitialCapacityBytes, 0);
    m_CursorBits = 0;
    m_SizeBits = 0;
}

void BitBuffer::Initialise(ByteSpan data) {
    m_Buffer = Bytes(data.begin(), data.end());
    m_CursorBits = 0;
    m_SizeBits = m_Buffer.size() * 8;
}

Bytes BitBuffer::GetSizedData() const {
    Bytes data = m_Buffer;
    data.resize(GetDataSize());
    return data;
}

void BitBuffer::WriteBytes(ByteSpan bytes) {
    for (const std::uint8_t byte : bytes)
        Serialise(std::uint32_t{byte}, 8);
}

void BitBuffer::ReadBytes(std::span<std::uint8_t> bytes) {
    for (std::uint8_t& byte : bytes) {
        std::uint32_t bits = 0;
        Deserialise(bits, 8);
        byte = static_cast<std::uint8_t>(bits);
    }
}

} // namespace Stonefray
