/*
 * Checks three serialisers against one sample: the raw one, which works in whole bytes, the bit
 * buffer, which packs values without padding, and one that writes them out as text. WriteSample
 * and ExpectSample go through the common interface and must keep the same order of values, because
 * the raw data holds no type marks. Other tests cover growth, clearing, bits nested in raw bytes
 * and input that is too short.
 */
#include "foundation/serialisers/BitBuffer.h"
#include "foundation/serialisers/RawBinarySerialiser.h"
#include "foundation/serialisers/StringSerialiser.h"

#include <gmock/gmock.h>

namespace Stonefray {
namespace {

using namespace std::literals;
using testing::ElementsAreArray;

Bytes Copy(ByteSpan bytes) {
    return {bytes.begin(), bytes.end()};
}

void WriteSample(IBinarySerialiser& out) {
    out.Serialise(true);
    out.Serialise(std::uint16_t{0x1234});
    out.Serialise(5u, 3);
    out.Serialise(Fixed64::One);
    out.Serialise(1.0f);
    out.Serialise("ab"sv);
    // The 2 is how many bytes to send, so the 7 stays behind.
    out.Serialise(Bytes{1, 255, 7}, 2);
}

void ExpectSample(IBinarySerialiser& in) {
    bool flag;
    std::uint16_t word;
    std::uint32_t bits;
    Fixed64 fixed;
    float real;
    std::string text;
    Bytes bytes;
    ASSERT_TRUE(in.Deserialise(flag) && in.Deserialise(word) && in.Deserialise(bits, 3) && in.Deserialise(fixed) &&
                in.Deserialise(real) && in.Deserialise(text) && in.Deserialise(bytes));
    EXPECT_EQ(std::tuple(flag, word, bits, fixed, real, text, bytes),
              std::tuple(true, 0x1234, 5u, Fixed64::One, 1.0f, "ab"s, Bytes{1, 255}));
}

TEST(Serialisers, RawMixesByteOrdersAsTheWireExpects) {
    RawBinarySerialiser raw;
    WriteSample(raw);
    // Big-endian: the word 0x1234, the 5, the text length and the two-byte count of the byte list.
    // Little-endian: Fixed64::One as 2^32 in eight bytes, the float 0x3F800000 and the UTF-16
    // units 97 and 98.
    EXPECT_THAT(Copy(raw.GetData()), ElementsAreArray({1, 0x12, 0x34, 0, 0, 0, 5, 0,  0, 0,  0, 1, 0, 0, 0,  0,
                                                       0, 0x80, 0x3F, 0, 0, 0, 2, 97, 0, 98, 0, 0, 2, 1, 255}));
    ExpectSample(raw);
}

TEST(Serialisers, RawHoldsOnlyWhatWasWrittenAcrossGrowingAndClearing) {
    RawBinarySerialiser raw;
    // More than the room that it starts with.
    for (int i = 0; i < 1000; ++i)
        raw.Serialise(i);
    ASSERT_EQ(raw.GetDataSize(), 4000);
    int number = -1;
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(raw.Deserialise(number) && number == i);
    EXPECT_FALSE(raw.Deserialise(number));

    // The room stays, but neither the data nor a read reaches into it.
    raw.Clear();
    raw.Serialise(std::uint16_t{0x1234});
    EXPECT_THAT(Copy(raw.GetData()), ElementsAreArray({0x12, 0x34}));
    EXPECT_FALSE(raw.Deserialise(number));
}

TEST(Serialisers, BitsArePackedFromTheLowEndWithoutPadding) {
    BitBuffer bits;
    bits.Serialise(true);
    bits.Serialise(std::uint8_t{0xA5});
    // The flag takes bit 0 and 0xA5 is shifted up by one: 0x14A | 1 = 0x14B, stored low byte
    // first.
    EXPECT_EQ(bits.GetSizedData(), (Bytes{0x4B, 0x01}));

    bits.Clear();
    WriteSample(bits);
    BitBuffer received(bits.GetSizedData());
    ExpectSample(received);
}

TEST(Serialisers, BitsCarriedInsideRawBytesReadBackAsTheyWereWritten) {
    BitBuffer bits;
    // One round takes 1 + 8 + 16 + 32 + 5 = 62 bits, so the four rounds begin at bits 0, 6, 4 and
    // 2 of a byte, and values straddle byte borders in different ways.
    for (int i = 0; i < 4; ++i) {
        bits.Serialise(i % 2 == 0);
        bits.Serialise(static_cast<std::uint8_t>(0xF0 + i));
        bits.Serialise(static_cast<std::uint16_t>(0xBEEF - i));
        bits.Serialise(static_cast<std::uint32_t>(0xDEADBEEF + i));
        bits.Serialise(static_cast<std::uint32_t>(i * 5), 5);
    }
    RawBinarySerialiser raw;
    raw.Serialise(bits.GetSizedData());
    RawBinarySerialiser carried(raw.GetData());
    Bytes payload;
    ASSERT_TRUE(carried.Deserialise(payload));

    BitBuffer received(payload);
    for (int i = 0; i < 4; ++i) {
        bool flag = false;
        std::uint8_t byte = 0;
        std::uint16_t word = 0;
        std::uint32_t wide = 0, narrow = 0;
        ASSERT_TRUE(received.Deserialise(flag) && received.Deserialise(byte) && received.Deserialise(word) &&
                    received.Deserialise(wide) && received.Deserialise(narrow, 5));
        EXPECT_EQ(std::tuple(flag, byte, word, wide, narrow),
                  std::tuple(i % 2 == 0, 0xF0 + i, 0xBEEF - i, 0xDEADBEEFu + i, static_cast<std::uint32_t>(i * 5)))
            << i;
    }
}

TEST(Serialisers, AFullBlockIsSentWithOneZeroAndThenDoubles) {
    BitBuffer bits;
    for (int i = 0; i < 1024; ++i)
        bits.Serialise(std::uint8_t{0xFF});
    // GetData gives the whole block and GetSizedData the used part: 8192 bits fill 1024 bytes and
    // come with one zero byte more, whereas nine bits came as two bytes.
    EXPECT_EQ(bits.GetData().size(), 1024u);
    EXPECT_EQ(bits.GetSizedData().size(), 1025u);
    EXPECT_EQ(bits.GetSizedData().back(), 0);
    bits.Serialise(true);
    EXPECT_EQ(bits.GetData().size(), 2048u);
}

TEST(Serialisers, ShortOrLyingDataFailsWithDefaults) {
    RawBinarySerialiser raw;
    BitBuffer bits;
    for (IBinarySerialiser* in : std::initializer_list<IBinarySerialiser*>{&raw, &bits}) {
        int number = 9;
        std::uint8_t byte = 9;
        // Three bytes are too few for an int. The failed read sets 0 and consumes nothing, so the
        // next read still finds the 7.
        in->Initialise(Bytes{7, 0, 0});
        EXPECT_FALSE(in->Deserialise(number));
        EXPECT_EQ(number, 0);
        EXPECT_TRUE(in->Deserialise(byte) && byte == 7);

        std::string text = "old";
        // The raw form reads a length of 0x40000000, whose two bytes per character pass the range
        // of a signed 32-bit int, with just two bytes of text behind it.
        in->Initialise(Bytes{0x40, 0, 0, 0, 'a', 0});
        EXPECT_FALSE(in->Deserialise(text));
        EXPECT_EQ(text, "");

        Bytes bytes{1};
        in->Initialise(Bytes{0, 0});
        EXPECT_TRUE(in->Deserialise(bytes) && bytes.empty());

        in->Initialise({});
        EXPECT_FALSE(in->Deserialise(byte));
    }
}

TEST(Serialisers, TextDescribesTheSameValues) {
    StringSerialiser text;
    WriteSample(text);
    text.Serialise(Bytes{});
    text.Serialise(FixVector3(1, Fixed64::One / 2, -2));
    // 0x1234 prints as 4660; a byte list puts a comma after each quoted byte, and an empty list
    // prints as 0.
    EXPECT_EQ(text.GetString(), "true|4660|5|1|1|ab|'1','255',|0|1,0.5,-2|");
}

} // namespace
} // namespace Stonefray
