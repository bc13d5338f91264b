/*
 * Checks that ReadJson agrees with the JSON library on ordinary input and throws JsonRefused, with
 * a fitting reason, when a limit on bytes, depth, keys or values is passed or the text is
 * malformed. Two helpers build the large inputs, and the table pairs each text with its limits and
 * part of the expected message.
 */
#include "engine/core/JsonLimits.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Stonefray {
namespace {

using testing::HasSubstr;

// Repeats the opening text, adds the inner text once and repeats the closing text: depth 2 with
// brackets and nothing inside gives "[[]]".
std::string Nested(int depth, std::string_view open, std::string_view inner, std::string_view close) {
    std::string text;
    for (int level = 0; level < depth; ++level)
        text += open;
    text += inner;
    for (int level = 0; level < depth; ++level)
        text += close;
    return text;
}

// The keys are the numbers from 0 up, so they are all different: a count of 2 gives {"0":0,"1":0}.
std::string ObjectWithKeys(int count) {
    std::string text = "{";
    for (int key = 0; key < count; ++key)
        text += (key ? ",\"" : "\"") + std::to_string(key) + "\":0";
    return text + "}";
}

TEST(JsonLimits, ReadsWhatTheLibraryReadsWithinTheLimits) {
    // The repeated key "b" has to resolve as it does in the library, and the integers are the
    // extremes of the unsigned and signed 64-bit ranges.
    for (const char* text : {R"({"b": [1, -2, 3.5, "x\u00e9", true, null], "a": {}, "b": {"c": []}})", "7", " \"\" ",
                             R"([18446744073709551615, -9223372036854775808, 1e300])"})
        EXPECT_EQ(ReadJson(text).dump(), Json::parse(text).dump()) << text;
    const JsonLimits tight{.bytes = 40, .depth = 3, .keys = 2, .values = 6};
    // This text reaches the limits for depth and keys without passing them: three levels and two
    // keys.
    EXPECT_EQ(ReadJson(R"({"a": [[0]], "b": 1})", tight).dump(), R"({"a":[[0]],"b":1})");
}

TEST(JsonLimits, RefusesEachBreachBeforeItCostsMuch) {
    const JsonLimits tight{.bytes = 40, .depth = 3, .keys = 2, .values = 6};
    // Containers count as values, so six zeros and their array make seven. A repeated key counts
    // again, so a, b, a is three. The case with 400,000 keys gets a larger byte limit so that the
    // key limit is what stops it. The text with a NUL needs its explicit length, as the string
    // would otherwise end there.
    const std::tuple<std::string, JsonLimits, const char*> cases[] = {
        {Nested(200'000, "[", "", "]"), {}, "nested more than 64 deep"},
        {Nested(200'000, R"({"a":)", "0", "}"), {}, "nested more than 64 deep"},
        {ObjectWithKeys(400'000), {.bytes = 64 << 20}, "more than 10000 keys"},
        {"[" + std::string(1 << 20, '1') + "]", {.bytes = 1 << 20}, "longer than 1048576 bytes"},
        {"[[[[0]]]]", tight, "nested more than 3 deep"},
        {R"({"a": 0, "b": 0, "a": 0})", tight, "more than 2 keys"},
        {"[0, 0, 0, 0, 0, 0]", tight, "more than 6 values"},
        {std::string("{}\0\x1b[2J", 6), {}, "a NUL byte"},
        {"{} {}", {}, "parse error"},
        {R"({"a": )", {}, "parse error"},
        {"", {}, "parse error"},
    };
    for (const auto& [text, limits, reason] : cases) {
        try {
            ReadJson(text, limits);
            // Reached only if nothing was thrown. The text is cut to 40 characters because some
            // inputs are very long.
            ADD_FAILURE() << "read " << text.substr(0, 40);
        } catch (const JsonRefused& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr(reason)) << text.substr(0, 40);
        }
    }
}

} // namespace
} // namespace Stonefray
