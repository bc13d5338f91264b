/*
 * Builds the text forms that need more than a plain conversion: byte runs, floats and vectors.
 */
#include "foundation/serialisers/StringSerialiser.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"

namespace Stonefray {

void StringSerialiser::Serialise(ByteSpan value) {
    // An empty run is written as "0|", so it still shows in the text.
    if (value.empty())
        Append("0");
    else
        Serialise(value, static_cast<int>(value.size()));
}

void StringSerialiser::Serialise(ByteSpan value, int numBytes) {
    for (const std::uint8_t byte : FirstBytes(value, numBytes))
        m_Text += Format("'{0}',", byte);
    // Adds just the separator: the bytes 1 and 2 become "'1','2',|".
    Append("");
}

void StringSerialiser::Serialise(float value) {
    Append(ToText(value));
}

void StringSerialiser::Serialise(Vector2 value) {
    Append(Format("{0},{1}", value.x, value.y));
}

// Counts UTF-16 units, which differs from the byte count once the text leaves ASCII.
int StringSerialiser::GetDataSize() const {
    return static_cast<int>(Text::Utf16Length(m_Text));
}

} // namespace Stonefray
