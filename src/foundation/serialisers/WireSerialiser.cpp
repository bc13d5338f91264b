/*
 * Turns values into bytes and back through three hooks that a subclass supplies: WriteBytes,
 * ReadBytes and WholeBytesLeft. Single numbers go through Write or Read with a fixed byte order,
 * and byte arrays, text and vectors are built on top of those. Nothing in the stream marks a
 * value's type, so a reader must call the Deserialise overloads in the order in which the writer
 * called Serialise.
 */
#include "foundation/serialisers/WireSerialiser.h"

#include "engine/core/Text.h"

#include <array>
#include <stdexcept>

namespace Stonefray {

using enum std::endian;

// bit_cast gives the bytes in the machine's own order, so they are reversed when the wire order
// differs: a big-endian uint16 of 258 goes out as 01 02.
template <class T>
void WireSerialiser::Write(T value, std::endian order) {
    auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
    if (order != native)
        std::ranges::reverse(bytes);
    WriteBytes(bytes);
}

// The length is checked before ReadBytes, so a failed read consumes nothing and leaves value
// zeroed.
template <class T>
bool WireSerialiser::Read(T& value, std::endian order) {
    value = {};
    if (WholeBytesLeft() < sizeof(T))
        return false;
    std::array<std::uint8_t, sizeof(T)> bytes;
    ReadBytes(bytes);
    if (order != native)
        std::ranges::reverse(bytes);
    value = std::bit_cast<T>(bytes);
    return true;
}

void WireSerialiser::Serialise(std::uint8_t value) {
    Write(value, big);
}

// Throws before anything is written, since the uint16 length prefix could not hold the size.
void WireSerialiser::Serialise(ByteSpan value) {
    if (value.size() > UINT16_MAX)
        throw std::length_error("A serialised array holds at most 65535 bytes");
    Serialise(static_cast<std::uint16_t>(value.size()));
    WriteBytes(value);
}

void WireSerialiser::Serialise(std::uint16_t value) {
    Write(value, big);
}

void WireSerialiser::Serialise(std::uint32_t value) {
    Write(value, big);
}

void WireSerialiser::Serialise(Fixed64 value) {
    Write(value, little);
}

void WireSerialiser::Serialise(float value) {
    Write(value, little);
}

// The prefix counts UTF-16 units, not bytes: "Hi" becomes 00 00 00 02 48 00 69 00.
void WireSerialiser::Serialise(std::string_view value) {
    const std::u16string units = Text::ToUtf16(value);
    Serialise(static_cast<int>(units.size()));
    for (const char16_t unit : units)
        Write(unit, little);
}

void WireSerialiser::Serialise(Vector2 value) {
    Serialise(value.x);
    Serialise(value.y);
}

void WireSerialiser::Serialise(const FixVector3& value) {
    Serialise(value.x);
    Serialise(value.y);
    Serialise(value.z);
}

bool WireSerialiser::Deserialise(std::uint8_t& value) {
    return Read(value, big);
}

// On failure the array is empty, but a length that could be read stays consumed.
bool WireSerialiser::Deserialise(Bytes& value) {
    value.clear();
    std::uint16_t length = 0;
    if (!Deserialise(length) || WholeBytesLeft() < length)
        return false;
    value.resize(length);
    ReadBytes(value);
    return true;
}

bool WireSerialiser::Deserialise(std::uint16_t& value) {
    return Read(value, big);
}

bool WireSerialiser::Deserialise(int& value) {
    return Read(value, big);
}

bool WireSerialiser::Deserialise(std::uint32_t& value) {
    return Read(value, big);
}

bool WireSerialiser::Deserialise(Fixed64& value) {
    return Read(value, little);
}

bool WireSerialiser::Deserialise(float& value) {
    return Read(value, little);
}

// The 64-bit product keeps a large count from overflowing. A negative count passes the check and
// is clamped to 0, which gives empty text.
bool WireSerialiser::Deserialise(std::string& value) {
    value.clear();
    int count = 0;
    // The count comes from the other device: check it before allocating.
    if (!Deserialise(count) || static_cast<std::int64_t>(WholeBytesLeft()) < 2 * std::int64_t{count})
        return false;
    std::u16string units(std::max(count, 0), u'\0');
    for (char16_t& unit : units)
        Read(unit, little);
    value = Text::FromUtf16(units);
    return true;
}

// Resetting the whole vector first means that a failure after x does not leave an old y behind.
bool WireSerialiser::Deserialise(Vector2& value) {
    value = {};
    return Deserialise(value.x) && Deserialise(value.y);
}

bool WireSerialiser::Deserialise(FixVector3& value) {
    value = {};
    return Deserialise(value.x) && Deserialise(value.y) && Deserialise(value.z);
}

} // namespace Stonefray
