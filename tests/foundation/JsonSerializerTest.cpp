/*
 * Checks JSON reading and writing at two levels. JsonSerializer fills a record and returns a
 * report of errors and ignored keys, so a partial result survives; JsonWrapper gives an optional
 * and logs the error instead. Small records declared with the field macros are the targets, and
 * their default values show which members a read left alone.
 */
#include "foundation/JsonSerializer.h"
#include "foundation/JsonWrapper.h"

#include "foundation/Fixed64.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Stonefray {
namespace {

using testing::ElementsAre;

struct Row {
    int count = 7;
    std::optional<std::string> note;
    OrderedMap<int, bool> flags;
    // The quoted names pair with the members by position, so count travels as "n".
    JSON_FIELDS_AS("n, note, flags", count, note, flags);
};

TEST(JsonSerializer, KeepsWhatItCanReadAndSaysWhereTheRestWas) {
    std::vector<Row> rows;
    const JsonReport report = JsonSerializer::Parse(
        R"([{"n": 2.9, "flags": {"5": true, "x": true, "3": false}}, {"n": "two"}, {"n": 3000000000}, {"n": null, "typo": 1}])",
        rows);

    // Elements 1 and 2 are dropped, as "two" is no number and 3000000000 exceeds a 32-bit int.
    // rows[1] is therefore element 3, whose null leaves count at 7; the error paths still count by
    // the source array.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].count, 2);
    EXPECT_THAT(rows[0].flags.Keys(), ElementsAre(5, 3));
    EXPECT_EQ(rows[1].count, 7);
    EXPECT_THAT(report.errors, ElementsAre(testing::StartsWith("/1/n: "), testing::StartsWith("/2/n: ")));
    EXPECT_THAT(report.ignoredKeys, ElementsAre("/0/flags/x", "/3/typo"));
}

TEST(JsonSerializer, ReadsFixedPointNumbersAsWholeThousandths) {
    std::vector<Fixed64> values;
    // 1.5 is not a whole number of thousandths, so it is reported and left out, while 250 becomes
    // 1/4 and -1500 becomes -3/2.
    EXPECT_FALSE(JsonSerializer::Parse("[250, 1.5, -1500]", values).Succeeded());
    EXPECT_THAT(values, ElementsAre(Fixed64(1) / 4, Fixed64(-3) / 2));
}

TEST(JsonSerializer, WritesKeysInDeclaredOrderAndOmitsWhatIsAbsent) {
    EXPECT_EQ(JsonSerializer::Write(Row{.flags = {{5, true}, {3, false}}}).dump(),
              R"({"n":7,"flags":{"5":true,"3":false}})");
}

using JsonWrapperTest = EngineTest;

struct Note {
    std::string text = "none";
    std::vector<int> tags;
    JSON_FIELDS(text, tags);
};

TEST_F(JsonWrapperTest, WritesOneLineOrIndentedTextAndNoneForWhatJsonCannotHold) {
    const Note note{.text = "hi", .tags = {1}};
    EXPECT_EQ(JsonWrapper::Serialize(note), R"({"text":"hi","tags":[1]})");
    EXPECT_EQ(JsonWrapper::Serialize(note, true), "{\n    \"text\": \"hi\",\n    \"tags\": [\n        1\n    ]\n}");

    // The byte 0xFF is never valid UTF-8, which JSON text needs.
    EXPECT_EQ(JsonWrapper::Serialize(Note{.text = "\xff"}), std::nullopt);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Failed to serialize Note: ")));
}

TEST_F(JsonWrapperTest, ReadsANewRecordAndRefusesAValueOfTheWrongKind) {
    const std::optional<Note> empty = JsonWrapper::Deserialize<Note>("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text, "none");
    // A key that the record lacks is no failure.
    EXPECT_EQ(JsonWrapper::Deserialize<Note>(R"({"text": "hi", "colour": 3})")->text, "hi");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    EXPECT_EQ(JsonWrapper::Deserialize<Note>(R"({"tags": "1"})"), std::nullopt);
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to deserialize Note: /tags: expected a list, found string"));
    // Malformed text throws, unlike a value of the wrong kind, which yields no record and a logged
    // error.
    EXPECT_THROW(JsonWrapper::Deserialize<Note>("not json"), std::runtime_error);
}

struct Priced {
    Fixed64 cost;
    JSON_FIELDS(cost);
};

TEST_F(JsonWrapperTest, ItsSharedSerializerHasNoneOfTheGamesConverters) {
    // The converter for Fixed64 belongs to JsonSerializer::Game, so the same text fails here and
    // reads as 3/2 below.
    EXPECT_EQ(JsonWrapper::Deserialize<Priced>(R"({"cost": 1500})"), std::nullopt);
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to deserialize Priced: /cost: no converter for a Fixed64"));
    Priced priced;
    EXPECT_TRUE(JsonSerializer::Game.Parse(R"({"cost": 1500})", priced).Succeeded());
    EXPECT_EQ(priced.cost, Fixed64(3) / 2);
}

} // namespace
} // namespace Stonefray
