#pragma once

#include "engine/core/Log.h"
#include "foundation/JsonSerializer.h"

#include <boost/core/demangle.hpp>
#include <nlohmann/json.hpp>

namespace Stonefray {

/// Records to JSON text and back, with failures logged.
namespace JsonWrapper {

/// None if the record holds text that is not UTF-8.
template <class T>
std::optional<std::string> Serialize(const T& record, bool prettify) {
    try {
        return JsonSerializer::Write(record).dump(prettify ? 4 : -1);
    } catch (const Json::exception& error) {
        Log::Error("Failed to serialize {}: {}", boost::core::demangle(typeid(T).name()), error.what());
        return std::nullopt;
    }
}

/// None if a value has the wrong type; unknown keys do no harm. Throws std::runtime_error if the text is not JSON.
template <class T>
std::optional<T> Deserialize(std::string_view json) {
    T record{};
    const JsonReport report = JsonSerializer::Parse(json, record);
    if (report.Succeeded())
        return record;
    Log::Error("Failed to deserialize {}: {}", boost::core::demangle(typeid(T).name()), report.FormattedMessages());
    return std::nullopt;
}

} // namespace JsonWrapper

} // namespace Stonefray
