/*
 * Collects everything that is serialised into one growing string, for people to read. The write
 * overloads turn their value into text and pass it to a common append, which adds the separator.
 * Reads all end in a common failure, and the text leaves through its own getter, not through the
 * interface's byte view.
 */
#pragma once

#include "foundation/serialisers/IBinarySerialiser.h"

namespace Stonefray {

/// Writes values as readable text, each followed by "|", so that the code that feeds the checksum can also describe
/// the state after a desync. It cannot read.
class StringSerialiser final : public IBinarySerialiser {
public:
    // Refers to the live text: later writes show up in it and Clear empties it, so copy it to keep
    // a snapshot.
    const std::string& GetString() const { return m_Text; }

    // The byte is promoted to int, so 65 is written as "65" and not as a letter.
    void Serialise(std::uint8_t value) override { Append(std::to_string(value)); }
    void Serialise(ByteSpan value) override;
    void Serialise(ByteSpan value, int numBytes) override;
    void Serialise(std::uint16_t value) override { Append(std::to_string(value)); }
    void Serialise(int value) override { Append(std::to_string(value)); }
    // The width is ignored, so the text shows the full value even where a bit-packed form would
    // keep only its low bits.
    void Serialise(std::uint32_t value, int numBits) override { Serialise(value); }
    void Serialise(std::uint32_t value) override { Append(std::to_string(value)); }
    void Serialise(bool value) override { Append(value ? "true" : "false"); }
    void Serialise(Fixed64 value) override { Append(value.ToString()); }
    void Serialise(float value) override;
    void Serialise(std::string_view value) override { Append(value); }
    void Serialise(Vector2 value) override;
    void Serialise(const FixVector3& value) override { Append(value.ToString()); }
    // Repeated from the interface because the overloads declared here hide the inherited ones;
    // without it a pointer would convert to bool.
    void Serialise(const void*) = delete;

    bool Deserialise(std::uint8_t& value) override { return Fail(value); }
    bool Deserialise(Bytes& value) override { return Fail(value); }
    bool Deserialise(std::uint16_t& value) override { return Fail(value); }
    bool Deserialise(int& value) override { return Fail(value); }
    bool Deserialise(std::uint32_t& value, int numBits) override { return Fail(value); }
    bool Deserialise(std::uint32_t& value) override { return Fail(value); }
    bool Deserialise(bool& value) override { return Fail(value); }
    bool Deserialise(Fixed64& value) override { return Fail(value); }
    bool Deserialise(float& value) override { return Fail(value); }
    bool Deserialise(std::string& value) override { return Fail(value); }
    bool Deserialise(Vector2& value) override { return Fail(value); }
    bool Deserialise(FixVector3& value) override { return Fail(value); }

    void Clear() override { m_Text.clear(); }
    // The data is dropped, since there is nothing to read it with; only the clearing remains.
    void Initialise(ByteSpan data) override { Clear(); }
    int GetDataSize() const override;
    int GetRemainingDataSize() const override { return 0; }
    // Empty even when text has been written, although GetDataSize then reports the length of that
    // text.
    ByteSpan GetData() const override { return {}; }

private:
    // Resets the argument to its type's default, such as 0, false or an empty string, so that the
    // caller is not left with an old value.
    static bool Fail(auto& value) {
        value = {};
        return false;
    }
    // Writing 5 and then true gives "5|true|".
    void Append(std::string_view text) { m_Text.append(text) += '|'; }

    std::string m_Text;
};

} // namespace Stonefray
