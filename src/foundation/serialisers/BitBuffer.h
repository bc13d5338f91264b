#pragma once

#include "foundation/serialisers/WireSerialiser.h"

namespace Stonefray {

/// Bits without padding, filling each byte from its lowest bit: the form in which turns travel and are saved.
/// A buffer has one cursor, so it is either written or read.
class BitBuffer final : public WireSerialiser {
public:
    static constexpr int InitialCapacityBytes = 1024;

    BitBuffer() { Clear(); }
    explicit BitBuffer(ByteSpan data) { Initialise(data); }

    void WriteBit(bool bit);
    bool ReadBit(bool& bit);
    int GetRemainingBits() const { return m_SizeBits > m_CursorBits ? static_cast<int>(m_SizeBits - m_CursorBits) : 0; }
    void Seek(int bitOffsetFromStart) { m_CursorBits = std::max(bitOffsetFromStart, 0); }

    using WireSerialiser::Serialise;
    void Serialise(std::uint32_t value, int numBits) override;
    void Serialise(bool value) override { WriteBit(value); }

    using WireSerialiser::Deserialise;
    bool Deserialise(std::uint32_t& value, int numBits) override;
    bool Deserialise(bool& value) override { return ReadBit(value); }

    void Clear() override;
    void Initialise(ByteSpan data) override;
    /// One more than the whole bytes, even when no bit is left over: packets carry exactly this many.
    int GetDataSize() const override { return static_cast<int>(m_SizeBits / 8 + 1); }
    int GetRemainingDataSize() const override {
        return std::max(0, GetDataSize() - static_cast<int>(m_CursorBits / 8));
    }
    /// The whole storage block, trailing zeros included.
    ByteSpan GetData() const override { return m_Buffer; }
    /// The first GetDataSize() bytes, the last being a zero when the block is full.
    Bytes GetSizedData() const;

private:
    void WriteBytes(ByteSpan bytes) override;
    void ReadBytes(std::span<std::uint8_t> bytes) override;
    size_t WholeBytesLeft() const override { return GetRemainingBits() / 8; }

    Bytes m_Buffer;
    size_t m_CursorBits = 0;
    size_t m_SizeBits = 0;
};

} // namespace Stonefray
