/*
 * Pins the exact results of the basic text, date, checksum and pattern helpers, without an engine.
 * The tests are independent of each other and mostly compare a literal input with a literal
 * output. They concentrate on edges: rounding, signs, extreme integers, characters of several
 * bytes, broken encodings and malformed input, which is answered with an exception or an empty
 * optional depending on the helper.
 */
#include "engine/core/Crypto.h"
#include "engine/core/Format.h"
#include "engine/core/Regex.h"
#include "engine/core/Text.h"

#include <gmock/gmock.h>

namespace Stonefray {
namespace {

TEST(Format, WritesNumbersAsTheirFormatAsks) {
    // Halves round away from zero (-999.5 gives -1,000), and a result that rounds to zero loses
    // its minus sign. D2 counts digits without the sign. Widths count characters, so the two-byte
    // é is padded by two spaces to reach 3. A null argument prints as empty text but is still
    // padded. INT64_MIN has no positive counterpart, so it can't be printed by negating it first.
    const std::tuple<const char*, FormatArgument, const char*> cases[] = {{"{0:N0}", 1234567, "1,234,567"},
                                                                          {"{0:n0}", -999.5, "-1,000"},
                                                                          {"{0:N02}", 0.125f, "0.13"},
                                                                          {"{0:F1}", -0.04, "0.0"},
                                                                          {"{0:F2}", 0.005, "0.01"},
                                                                          {"{0:D2}", -7, "-07"},
                                                                          {"{0:000}", 45, "045"},
                                                                          {"{0:0.##}", 2.5f, "2.5"},
                                                                          {"{0:#,0}%", 12345, "12,345%"},
                                                                          {"{0:P0}", 0.256, "26%"},
                                                                          {"{0:+0;-0;none}", 0, "none"},
                                                                          {"{0:X4}", 255, "00FF"},
                                                                          {"{0}", 0.1f, "0.1"},
                                                                          {"{0}", 1e20, "1E+20"},
                                                                          {"{0}", true, "True"},
                                                                          {"{{{0,3}}}", "é", "{  é}"},
                                                                          {"{0,-3}|{0}", nullptr, "   |"},
                                                                          {"{0}", INT64_MIN, "-9223372036854775808"}};
    for (const auto& [pattern, value, expected] : cases)
        EXPECT_EQ(Format(pattern, value), expected) << pattern;
}

TEST(Format, RejectsBadPatterns) {
    // The argument is 1.5, so "{0:D2}" fails because D needs a whole number, and "{1}" fails
    // because there is just one argument.
    for (const char* pattern : {"{", "}", "{}", "{1}", "{-1}", "{a}", "{0", "{0,x}", "{0:Q}", "{0:D2}", "{0,99999999}"})
        EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
}

TEST(DateTime, ConvertsBetweenCalendarTextAndTimeStamps) {
    const DateTime leapDay(2024, 2, 29, 13, 5, 2, 45);
    EXPECT_EQ(leapDay.ToString("dddd, dd MMMM yyyy 'at' h:mm:ss.fff tt"),
              "Thursday, 29 February 2024 at 1:05:02.045 PM");
    // Whole seconds are returned, so the 45 ms are dropped.
    EXPECT_EQ(leapDay.ToUnixSeconds(), 1709211902);
    EXPECT_EQ(leapDay.ToLocalTime().ToUniversalTime(), leapDay);
    // 14:35 at an offset of +01:30 is 13:05 in universal time.
    EXPECT_EQ(DateTime::Parse("2024-02-29T14:35:02.045+01:30"), leapDay);
    EXPECT_EQ(DateTime::Parse("2023-02-29"), std::nullopt);
    // Time stamps beyond the calendar's range stop at its last second instead of overflowing.
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).ToString(), "9999-12-31 23:59:59");
    // From midnight on the 28th to 13:05:02.045 on the 29th is one day and a bit more than 13
    // hours, negative because the earlier date comes first.
    EXPECT_EQ((DateTime(2024, 2, 28) - leapDay).ToString(), "-1.13:05:02.0450000");
}

TEST(Text, HandlesCharactersBeyondAscii) {
    // Neither the byte 0xFF nor a lone surrogate can be converted, so each becomes the replacement
    // character U+FFFD and the text around it survives.
    EXPECT_EQ(Text::ToUtf16("a🦊\xFF"), u"a🦊\uFFFD");
    EXPECT_EQ(Text::FromUtf16(std::u16string(u"🦊") + char16_t{0xD800}), "🦊\uFFFD");
    // The count is in characters, not bytes: these two take six bytes, and a cut by bytes could
    // split one.
    EXPECT_EQ(Text::FirstCharacters("é🦊x", 2), "é🦊");
    EXPECT_EQ(Text::Trim("\u00A0 a b\n"), "a b");
    EXPECT_TRUE(Text::EqualsIgnoreCase("ÉCLAIR", "éclair"));
}

TEST(Text, ParsesOnlyWholeNumbersInRange) {
    EXPECT_EQ(Text::ParseInt(" +12 "), 12);
    // The last text is one more than the largest 32-bit int.
    for (const char* text : {"", "+-1", "1x", "1.0", "2147483648"})
        EXPECT_EQ(Text::ParseInt(text), std::nullopt) << text;
    EXPECT_EQ(Text::ParseFloat("nan"), std::nullopt);
}

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THAT(Crypto::Sha256Hex("abc"), testing::StartsWith("ba7816bf8f01cfea"));
    EXPECT_EQ(Crypto::Crc32(std::vector<std::uint8_t>{'1', '2', '3', '4', '5', '6', '7', '8', '9'}), 0xCBF43926);
    // One, two and three input bytes cover the three padding cases.
    for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Crypto::Base64Encode(plain), coded);
        EXPECT_EQ(Crypto::Base64Decode(coded), plain);
    }
    // In turn: a length that is no multiple of four, too few bits for a byte, padding in the
    // middle, and a character outside the alphabet.
    for (const char* damaged : {"Zg=", "Z===", "Z=g=", "Zm9!"})
        EXPECT_EQ(Crypto::Base64Decode(damaged), std::nullopt) << damaged;
}

TEST(Regex, ReplacesByNamedGroups) {
    // The name may not contain a slash, so closing tags don't match and stay in the text. A tag
    // without "=" leaves the value group empty, which is why <b> becomes "b:".
    const Regex tag("<(?<name>[^>/=]+)(=(?<value>[^>]*))?>");
    const auto describe = [](const RegexMatch& match) { return match.Group("name") + ":" + match.Group("value"); };
    EXPECT_EQ(tag.Replace("é<b> <size=9></b>\xFF", describe), "éb: size:9</b>\xFF");
    // An empty match is replaced before, between and after the characters, but not between the two
    // bytes of é.
    EXPECT_EQ(Regex("x*").Replace("aé", "-"), "-a-é-");
    EXPECT_THROW(Regex("("), std::invalid_argument);
}

} // namespace
} // namespace Stonefray
