/*
 * Covers helpers whose exact output matters: random sequences, run-length text, ages and
 * countdowns, number formats and JSON records. The generators are compared with the standard
 * twister or with fixed numbers, so a change to how a draw is made shows up at once. Tests that
 * need the engine's error log or its formatting run on the EngineTest fixture, the others stand
 * alone.
 */
#include "foundation/StringUtils.h"
#include "foundation/TimeUtil.h"
#include "foundation/Utils.h"
#include "foundation/random/WeightedDie.h"
#include "foundation/random/XorShift.h"
#include "foundation/random/fgRandom.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <random>

namespace Stonefray {
namespace {

using Helpers = EngineTest;

TEST(Generators, TheMatchGeneratorIsTheStandardTwisterAndEveryDrawTakesOneOutput) {
    fgRandom random(1);
    std::mt19937 reference(1);
    // Four draws a pass make 1200 outputs, more than the twister's 624 words of state, so the
    // refill is covered too.
    for (int i = 0; i < 300; ++i) {
        // The upper bound is left out: the remainder is 0 to 5, so the draw is 3 to 8.
        ASSERT_EQ(random.NextInt(3, 9), static_cast<int>(3 + reference() % 6));
        ASSERT_EQ(random.NextInt(-7), static_cast<int>(reference() % 7));
        ASSERT_EQ(random.NextInt(4, 4), 4);
        // The empty range above returned 4 but still used up one output. Skipping one here keeps
        // the two generators in step.
        reference();
        // Dividing the low 16 bits by 65535 means that exactly 1 can come out.
        ASSERT_EQ(random.NextFloat(), (reference() & 0xFFFF) / 65535.0f);
    }
}

TEST(Generators, TheMinesSequencesNeverChange) {
    EXPECT_EQ(XorShift(12345).next(), -1969641727);
    XorShift128 random(-7);
    // Nine numbers are thrown away, so the check on the tenth depends on all the steps before it.
    for (int i = 0; i < 9; ++i)
        random.next();
    EXPECT_EQ(random.next(), 832137945);
}

TEST(Generators, ADieNeverLandsOnAZeroWeight) {
    WeightedDie die;
    for (const int weight : {3, 0, 2})
        die.AddWeight(weight);
    for (int draw = 0; draw < 5; ++draw)
        EXPECT_EQ(die.Roll([&](int, int) { return draw; }), draw < 3 ? 0 : 2);
}

TEST_F(Helpers, RunLengthCodeRoundTripsAndRefusesDamage) {
    // A run is written as a dot, its length, a dot and the character. The three A's in the third
    // case stay as they are, because the code would be longer.
    for (const auto& [plain, coded] :
         {std::pair{"AAAAAB==", ".5.AB=="}, {"AAAA", "AAAA"}, {"AAAB1111C", "AAAB.4.1C"}, {"", ""}}) {
        EXPECT_EQ(StringUtils::RunLengthEncodeBase64(plain), coded);
        EXPECT_EQ(StringUtils::RunLengthDecodeBase64(coded), plain);
    }
    // A length that isn't a number, a missing character, a missing length, and a length far too
    // large to expand.
    for (const char* damaged : {".x.A", ".3.", "AB.", ".2000000000.A"}) {
        EXPECT_EQ(StringUtils::RunLengthDecodeBase64(damaged), std::nullopt) << damaged;
        // Taking the errors also clears them for the next case, which must log exactly one of its
        // own.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::EndsWith("ailed to decode string")));
    }
}

TEST_F(Helpers, AgesAndCountdownsReadNaturally) {
    const DateTime now = DateTime::UtcNow();
    const auto remaining = [](double seconds) { return TimeUtil::FormatRemainingTime(TimeSpan::FromSeconds(seconds)); };
    // Small units are dropped as times grow: 330 seconds read 5m, but 270 read 4m 30s. 112 takes
    // "th" although it ends in 2, and two of the helpers differ on a full day, "1d 0h" against
    // "1d".
    const std::pair<std::string, std::string> cases[] = {
        {StringUtils::GetAgeText(now.AddHours(-26)), "Yesterday"},
        {StringUtils::GetAgeText(now.AddHours(-23)), "23 hours ago"},
        {StringUtils::GetAgeText(now.AddSeconds(-5)), "A few seconds ago"},
        {StringUtils::GetAgeText(DateTime(2001, 3, 23)), "23rd of March"},
        {StringUtils::AddOrdinal(112), "112th"},
        {remaining(86400), "1d 0h"},
        {remaining(330), "5m"},
        {remaining(270), "4m 30s"},
        {remaining(0.25), "0.25s"},
        {remaining(-1), "Now"},
        {TimeUtil::ShortFormatRemainingTime(TimeSpan::FromHours(51)), "2D"},
        {Utils::ConvertSecondsToMeaningfulTimeSpanString(86400), "1d"},
        {Utils::ConvertSecondsToMeaningfulTimeSpanString(3660), "1h 1m"},
        {Utils::ConvertSecondsToHoursMinutesSecondsString(3725), "1h 2m 5s"}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(Helpers, TheTruncatingFormatCutsTowardsZero) {
    const FormatArgument values[] = {-2.999, 9.99f, 1234};
    // Rounding would give -3.00 and 10. Cutting gives -2.99 and 9, and N0 still groups the
    // thousands.
    EXPECT_EQ(FormatList("{0:T2} {1:T0} {2:N0}", values, TruncateFormatProvider::Format), "-2.99 9 1,234");
    EXPECT_THROW(TruncateFormatProvider::Format(1.5, "Tx"), FormatError);
}

struct Sighting {
    int at = 0;
    JSON_FIELDS(at);
};

// The fields named in JSON_FIELDS are written in that order, and Sighting needs its own list so
// that it can be converted inside the vector and the map.
struct Report {
    int a = 3;
    std::string s = "text";
    std::vector<Sighting> seen{{1}, {2}};
    OrderedMap<std::string, Sighting> d;
    std::optional<int> nothing;
    JSON_FIELDS(a, s, seen, d, nothing);
};

TEST(GSData, ARecordIsItsFieldsWithListsAndMapsConvertedElementByElement) {
    Report report;
    // z goes in before b and must come out first, so the map keeps the order of insertion instead
    // of sorting. The empty optional is written as null, not left out.
    report.d.Set("z", {7});
    report.d.Set("b", {8});
    EXPECT_EQ(Utils::GSUtils::ToGSData(report).dump(),
              R"({"a":3,"s":"text","seen":[{"at":1},{"at":2}],"d":{"z":{"at":7},"b":{"at":8}},"nothing":null})");
}

} // namespace
} // namespace Stonefray
