#pragma once

#include "foundation/serialisers/WireSerialiser.h"

#include <algorithm>
#include <cstring>

namespace Stonefray {

/// Whole bytes: the outer layer of every packet, and the input of the state checksum. Writes append; reads consume
/// from a position of their own.
class RawBinarySerialiser final : public WireSerialiser {
public:
    RawBinarySerialiser() { m_buffer.resize(InitialCapacity); }
    explicit RawBinarySerialiser(ByteSpan data) : m_buffer(data.begin(), data.end()), m_size(data.size()) {}

    using WireSerialiser::Serialise;
    void Serialise(std::uint32_t value, int numBits) override { Serialise(value); }
    void Serialise(bool value) override {
        const std::uint8_t byte = value;
        WriteBytes({&byte, 1});
    }

    using WireSerialiser::Deserialise;
    bool Deserialise(std::uint32_t& value, int numBits) override { return Deserialise(value); }
    bool Deserialise(bool& value) override;

    /// Keeps the capacity, so that hashing the state every frame allocates nothing.
    void Clear() override;
    void Reserve(size_t bytes) { m_buffer.resize(std::max(bytes, m_buffer.size())); }
    void Initialise(ByteSpan data) override;
    int GetDataSize() const override { return static_cast<int>(m_size); }
    int GetRemainingDataSize() const override { return static_cast<int>(WholeBytesLeft()); }
    ByteSpan GetData() const override { return {m_buffer.data(), m_size}; }

private:
    static constexpr size_t InitialCapacity = 1024;

    /// The state checksum writes a few bytes at a time, hundreds of times a frame: a copy into room made beforehand
    /// is much cheaper than a general insertion.
    void WriteBytes(ByteSpan bytes) override {
        if (bytes.size() > m_buffer.size() - m_size)
            m_buffer.resize(std::max(m_buffer.size() * 2, m_size + bytes.size()));
        if (!bytes.empty())
            std::memcpy(m_buffer.data() + m_size, bytes.data(), bytes.size());
        m_size += bytes.size();
    }
    void ReadBytes(std::span<std::uint8_t> bytes) override;
    size_t WholeBytesLeft() const override { return m_size - m_deserialiseIndex; }

    /// The bytes written or given are the first m_size; the rest is room for more.
    Bytes m_buffer;
    size_t m_size = 0;
    size_t m_deserialiseIndex = 0;
};

} // namespace Stonefray
