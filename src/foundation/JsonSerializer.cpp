/*
 * Reads single JSON values and keeps the path and the report for the templates in the header.
 * Those templates hand lists and objects to ForEachElement and ForEachMember, which extend the
 * path around each child and call back into Read. A value of the wrong kind ends in Fail, which
 * records the current path. The false result travels up to the root, but the loops still go on to
 * the next sibling, so one pass collects the faults of many places.
 */
#include "foundation/JsonSerializer.h"

#include "engine/core/JsonLimits.h"
#include "engine/core/Text.h"
#include "foundation/Fixed64.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

namespace Stonefray {

std::string JsonReport::FormattedMessages() const {
    return Text::Join(errors, "; ");
}

namespace Detail {

namespace {

/// A fraction is dropped. None for what is no number or does not fit.
template <class T>
std::optional<T> ToInteger(const Json& json) {
    // std::in_range compares without wrapping, so 3000000000 gives none for an int and not a
    // negative number.
    const auto narrow = [](auto number) {
        return std::in_range<T>(number) ? std::optional(static_cast<T>(number)) : std::nullopt;
    };
    // Must come before the signed test, which is also true for unsigned numbers and would wrap
    // those above the 64-bit signed maximum.
    if (json.is_number_unsigned())
        return narrow(json.get<std::uint64_t>());
    if (json.is_number_integer())
        return narrow(json.get<std::int64_t>());
    // The limit keeps the cast defined. It cuts towards zero, so -2.7 becomes -2.
    if (json.is_number_float() && std::abs(json.get<double>()) < 0x1p63)
        return narrow(static_cast<std::int64_t>(json.get<double>()));
    return std::nullopt;
}

// Keeps the old value when nothing was read. Callers chain it with || so that Fail runs only on a
// miss.
template <class T>
bool Assign(T& value, std::optional<T> read) {
    value = read.value_or(value);
    return read.has_value();
}

} // namespace

// From "name, amount" the first call takes "name" and leaves ", amount"; the next skips the
// separators. Reading and writing a record rely on one call per field, in the order of the fields.
// An exhausted list gives an empty key.
std::string_view TakeJsonKey(std::string_view& keys) {
    keys.remove_prefix(std::min(keys.find_first_not_of(", "), keys.size()));
    const std::string_view key = keys.substr(0, keys.find_first_of(", "));
    keys.remove_prefix(key.size());
    return key;
}

std::shared_ptr<const Json> ParseJson(std::string_view text) {
    return std::make_shared<Json>(ReadJson(text));
}

bool JsonReader::Read(const Json& json, bool& value) {
    if (!json.is_boolean())
        return Fail("true or false", json);
    value = json.get<bool>();
    return true;
}

bool JsonReader::Read(const Json& json, int& value) {
    return Assign(value, ToInteger<int>(json)) || Fail("a 32-bit integer", json);
}

bool JsonReader::Read(const Json& json, std::int64_t& value) {
    return Assign(value, ToInteger<std::int64_t>(json)) || Fail("an integer", json);
}

bool JsonReader::Read(const Json& json, float& value) {
    // Compared as a double, so that 1e39 is refused before it is narrowed to a float.
    if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<float>::max())
        return Fail("a number", json);
    value = json.get<float>();
    return true;
}

bool JsonReader::Read(const Json& json, double& value) {
    if (!json.is_number())
        return Fail("a number", json);
    value = json.get<double>();
    return true;
}

bool JsonReader::Read(const Json& json, std::string& value) {
    if (!json.is_string())
        return Fail("a text", json);
    value = json.get<std::string>();
    return true;
}

bool JsonReader::Read(const Json& json, Fixed64& value) {
    if (!m_Fixed64Converter) {
        report.errors.push_back(fmt::format("{}: no converter for a Fixed64", m_Path.empty() ? "/" : m_Path));
        return false;
    }
    if (!json.is_number_integer())
        return Fail("an integer in thousandths", json);
    // 1500 becomes 1.5. A JSON 1.5 has already been refused above, as it is no integer.
    value = Fixed64(json.get<std::int64_t>()) / 1000;
    return true;
}

bool JsonReader::Read(const Json& json, Json& value) {
    value = json;
    return true;
}

bool JsonReader::ForEachElement(const Json& json, const std::function<bool(const Json&)>& read) {
    if (!json.is_array())
        return Fail("a list", json);
    const size_t pathLength = m_Path.size();
    bool succeeded = true;
    for (size_t index = 0; index < json.size(); ++index) {
        m_Path += '/' + std::to_string(index);
        // Uses &= and not &&, so elements after a faulty one are still read.
        succeeded &= read(json[index]);
        // Cuts "/cards/3" back to "/cards" before the next element adds its own number.
        m_Path.resize(pathLength);
    }
    return succeeded;
}

bool JsonReader::ForEachMember(const Json& json, const std::function<bool(const std::string&, const Json&)>& read) {
    if (!json.is_object())
        return Fail("an object", json);
    const size_t pathLength = m_Path.size();
    bool succeeded = true;
    for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) {
        // Skipping null here also keeps it from an optional's Read, which would fill in a default
        // value first. Null elements of a list do reach their Read.
        if (member.is_null())
            continue;
        m_Path += '/' + name;
        succeeded &= read(name, member);
        m_Path.resize(pathLength);
    }
    return succeeded;
}

bool JsonReader::ReadKey(const std::string& name, std::string& key) {
    key = name;
    return true;
}

// A key such as "abc" gives false, upon which the map's Read lists it as ignored and does not
// count it as an error.
bool JsonReader::ReadKey(const std::string& name, int& key) {
    return Assign(key, Text::ParseInt(name));
}

// Answers true because an ignored key is no fault: Succeeded looks at the errors alone.
bool JsonReader::IgnoreKey() {
    report.ignoredKeys.push_back(m_Path);
    return true;
}

// Produces lines such as "/cards/3/cost: expected a 32-bit integer, found string". An empty path
// is the root and shows as "/". The answer is false so that a Read can return it directly.
bool JsonReader::Fail(std::string_view expected, const Json& found) {
    report.errors.push_back(
        fmt::format("{}: expected {}, found {}", m_Path.empty() ? "/" : m_Path, expected, found.type_name()));
    return false;
}

} // namespace Detail

} // namespace Stonefray
