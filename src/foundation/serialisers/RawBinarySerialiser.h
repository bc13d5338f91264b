#pragma once

#include "foundation/serialisers/WireSerialiser.h"

namespace Stonefray {

/// Whole bytes: the outer layer of every packet, and the input of the state checksum. Writes append; reads consume
/// from a position of their own.
class RawBinarySerialiser final : public WireSerialiser {
public:
    RawBinarySerialiser() { m_buffer.reserve(InitialCapacity); }
    explicit RawBinarySerialiser(ByteSpan data) : m_buffer(data.begin(), data.end()) {}

    using WireSerialiser::Serialise;
    void Serialise(std::uint32_t value, int numBits) override { Serialise(value); }
    void Serialise(bool value) override { m_buffer.push_back(value); }

    using WireSerialiser::Deserialise;
    bool Deserialise(std::uint32_t& value, int numBits) override { return Deserialise(value); }
    bool Deserialise(bool& value) override;

    /// Keeps the capacity, so that hashing the state every frame allocates nothing.
    void Clear() override;
    void Reserve(size_t bytes) { m_buffer.reserve(bytes); }
    void Initialise(ByteSpan data) override;
    int GetDataSize() const override { return static_cast<int>(m_buffer.size()); }
    int GetRemainingDataSize() const override { return static_cast<int>(WholeBytesLeft()); }
    ByteSpan GetData() const override { return m_buffer; }

private:
    static constexpr size_t InitialCapacity = 1024;

    void WriteBytes(ByteSpan bytes) override { m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end()); }
    void ReadBytes(std::span<std::uint8_t> bytes) override;
    size_t WholeBytesLeft() const override { return m_buffer.size() - m_deserialiseIndex; }

    Bytes m_buffer;
    size_t m_deserialiseIndex = 0;
};

} // namespace Stonefray
