#pragma once

#include "foundation/JsonSerializer.h"

/// Forgiving lookups in what the backend sends: whatever is absent or of the wrong type reads as nothing.
namespace Stonefray::BackendData {

/// These give null for nothing, and a loop over null does not run.
const Json& At(const Json& data, std::string_view key);
const Json& ObjectAt(const Json& data, std::string_view key);
const Json& ListAt(const Json& data, std::string_view key);

template <class T>
std::optional<T> As(const Json& value) {
    T result{};
    if (JsonSerializer::Read(value, result).Succeeded())
        return result;
    return std::nullopt;
}

template <class T>
T ValueAt(const Json& data, std::string_view key, T fallback = {}) {
    return As<T>(At(data, key)).value_or(std::move(fallback));
}

/// Logs `failure` followed by the reasons.
void LogUnreadable(std::string_view failure, const JsonReport& report);

/// Like As, for a record whose faults are worth a line in the log.
template <class T>
std::optional<T> Parse(const Json& value, std::string_view failure) {
    T record{};
    const JsonReport report = JsonSerializer::Read(value, record);
    if (report.Succeeded())
        return record;
    LogUnreadable(failure, report);
    return std::nullopt;
}

} // namespace Stonefray::BackendData
