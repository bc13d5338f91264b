#pragma once

#include "foundation/serialisers/IBinarySerialiser.h"

#include <bit>

namespace Stonefray {

/// The encoding of values as bytes that RawBinarySerialiser and BitBuffer share. Integers are big-endian, while
/// Fixed64, floats and the UTF-16 units of text are little-endian: the wire format depends on that mix.
class WireSerialiser : public IBinarySerialiser {
public:
    using IBinarySerialiser::Serialise;
    void Serialise(std::uint8_t value) final;
    void Serialise(ByteSpan value) final;
    void Serialise(ByteSpan value, int numBytes) final { Serialise(FirstBytes(value, numBytes)); }
    void Serialise(std::uint16_t value) final;
    void Serialise(int value) final { Serialise(static_cast<std::uint32_t>(value)); }
    void Serialise(std::uint32_t value) final;
    void Serialise(Fixed64 value) final;
    void Serialise(float value) final;
    void Serialise(std::string_view value) final;
    void Serialise(Vector2 value) final;
    void Serialise(const FixVector3& value) final;

    using IBinarySerialiser::Deserialise;
    bool Deserialise(std::uint8_t& value) final;
    bool Deserialise(Bytes& value) final;
    bool Deserialise(std::uint16_t& value) final;
    bool Deserialise(int& value) final;
    bool Deserialise(std::uint32_t& value) final;
    bool Deserialise(Fixed64& value) final;
    bool Deserialise(float& value) final;
    bool Deserialise(std::string& value) final;
    bool Deserialise(Vector2& value) final;
    bool Deserialise(FixVector3& value) final;

protected:
    virtual void WriteBytes(ByteSpan bytes) = 0;
    /// Only called when that many are left.
    virtual void ReadBytes(std::span<std::uint8_t> bytes) = 0;
    virtual size_t WholeBytesLeft() const = 0;

private:
    template <class T>
    void Write(T value, std::endian order);
    template <class T>
    bool Read(T& value, std::endian order);
};

} // namespace Stonefray
