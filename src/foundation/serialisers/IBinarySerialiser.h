#pragma once

// Whatever two devices must agree on byte for byte goes through this interface: commands, turns, packets and the
// state that is hashed every frame. A read that fails returns false and leaves the kind's default in its argument.

#include "foundation/FixVector3.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Stonefray {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

class IBinarySerialiser {
public:
    virtual ~IBinarySerialiser() = default;

    virtual void Serialise(std::uint8_t value) = 0;
    /// At most 65535 bytes.
    virtual void Serialise(ByteSpan value) = 0;
    virtual void Serialise(ByteSpan value, int numBytes) = 0;
    virtual void Serialise(std::uint16_t value) = 0;
    virtual void Serialise(int value) = 0;
    /// Only a bit-packed serialiser heeds the width.
    virtual void Serialise(std::uint32_t value, int numBits) = 0;
    virtual void Serialise(std::uint32_t value) = 0;
    virtual void Serialise(bool value) = 0;
    virtual void Serialise(Fixed64 value) = 0;
    virtual void Serialise(float value) = 0;
    virtual void Serialise(std::string_view value) = 0;
    virtual void Serialise(Vector2 value) = 0;
    virtual void Serialise(const FixVector3& value) = 0;
    /// A pointer, such as a string literal, would otherwise be written as a bool.
    void Serialise(const void*) = delete;

    virtual bool Deserialise(std::uint8_t& value) = 0;
    virtual bool Deserialise(Bytes& value) = 0;
    virtual bool Deserialise(std::uint16_t& value) = 0;
    virtual bool Deserialise(int& value) = 0;
    virtual bool Deserialise(std::uint32_t& value, int numBits) = 0;
    virtual bool Deserialise(std::uint32_t& value) = 0;
    virtual bool Deserialise(bool& value) = 0;
    virtual bool Deserialise(Fixed64& value) = 0;
    virtual bool Deserialise(float& value) = 0;
    virtual bool Deserialise(std::string& value) = 0;
    virtual bool Deserialise(Vector2& value) = 0;
    virtual bool Deserialise(FixVector3& value) = 0;

    virtual void Clear() = 0;
    /// Clears, then takes a copy of the data to read from.
    virtual void Initialise(ByteSpan data) = 0;
    virtual int GetDataSize() const = 0;
    virtual int GetRemainingDataSize() const = 0;
    /// Valid until the next write.
    virtual ByteSpan GetData() const = 0;

protected:
    static ByteSpan FirstBytes(ByteSpan bytes, int count) {
        return bytes.first(std::min<size_t>(bytes.size(), std::max(count, 0)));
    }
};

} // namespace Stonefray
