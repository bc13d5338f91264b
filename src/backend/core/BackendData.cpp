/*
 * Looks up members of a JSON value by key and returns a shared null value where the member is
 * absent or not of the wanted kind.
 */
#include "backend/core/BackendData.h"

#include "foundation/LogFile.h"

#include <nlohmann/json.hpp>

namespace Stonefray::BackendData {

namespace {

const Json& Nothing() {
    // Static, because the lookups return references and this one must outlive the call.
    static const Json nothing;
    return nothing;
}

} // namespace

const Json& At(const Json& data, std::string_view key) {
    // On a value that is not an object, find returns end, so lookups can be nested without
    // checking each level.
    const auto member = data.find(std::string(key));
    return member != data.end() ? *member : Nothing();
}

const Json& ObjectAt(const Json& data, std::string_view key) {
    const Json& member = At(data, key);
    return member.is_object() ? member : Nothing();
}

const Json& ListAt(const Json& data, std::string_view key) {
    const Json& member = At(data, key);
    return member.is_array() ? member : Nothing();
}

void LogUnreadable(std::string_view failure, const JsonReport& report) {
    LogFile::Msg(std::string(failure) + report.FormattedMessages());
}

} // namespace Stonefray::BackendData
