// The JSON that the game and the server read from outside: the general limits, the stricter ones of a backend
// message, and the key count that the server takes before it reads an analytics line. Whatever is accepted must lie
// within the limits that accepted it.

#include "FuzzInput.h"
#include "platform/backend/Protocol.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Stonefray;

namespace {

struct Measure {
    int depth = 0;
    std::size_t keys = 0;
    std::size_t values = 0;
};

void Walk(const Json& value, int depth, Measure& measure) {
    ++measure.values;
    if (!value.is_structured())
        return;
    measure.depth = std::max(measure.depth, depth + 1);
    if (value.is_object())
        measure.keys += value.size();
    for (const Json& element : value)
        Walk(element, depth + 1, measure);
}

void CheckWithin(std::string_view text, const JsonLimits& limits) {
    Json value;
    try {
        value = ReadJson(text, limits);
    } catch (const JsonRefused&) {
        return;
    }
    Measure measure;
    Walk(value, 0, measure);
    Fuzz::Require(text.size() <= limits.bytes, "accepted a text beyond the byte limit");
    Fuzz::Require(measure.depth <= limits.depth, "accepted a value beyond the depth limit");
    Fuzz::Require(measure.keys <= limits.keys, "accepted a value beyond the key limit");
    Fuzz::Require(measure.values <= limits.values, "accepted a value beyond the value limit");
    // What the game writes back, for a log or a cache, must be JSON again.
    (void)Protocol::Encode(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    CheckWithin(text, JsonLimits{});
    CheckWithin(text, Protocol::MessageLimits);
    CheckWithin(text, JsonLimits{.bytes = 1024, .depth = 3, .keys = 8, .values = 32});
    const Json message = Protocol::Decode(text);
    Fuzz::Require(message.is_null() || message.is_object(), "decoded a message that is not an object");
    (void)Protocol::CountKeys(text, Protocol::MessageLimits.depth);
    return 0;
}
