/*
 * Turns JSON values into text and logs failures under readable type names; the templates in the
 * header do the typed work and pass their typeid along.
 */
#include "foundation/JsonWrapper.h"

#include "engine/core/Log.h"

#include <boost/core/demangle.hpp>
#include <nlohmann/json.hpp>

namespace Stonefray {

std::string JsonWrapper::TypeName(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    // Erasing leaves `at` on the text that moved up, so a scope that directly follows another is
    // found too.
    for (const std::string_view scope : {"Stonefray::", "(anonymous namespace)::"})
        for (size_t at = name.find(scope); at != std::string::npos; at = name.find(scope, at))
            name.erase(at, scope.size());
    return name;
}

std::optional<std::string> JsonWrapper::Dump(const Json& json, bool prettify, const std::type_info& type) {
    try {
        // An indent of -1 is the library's one-line form. Text that is not UTF-8 makes dump throw,
        // which ends as an empty result.
        return json.dump(prettify ? 4 : -1);
    } catch (const Json::exception& fault) {
        ReportFailure("serialize", type, fault.what());
        return std::nullopt;
    }
}

void JsonWrapper::ReportFailure(std::string_view what, const std::type_info& type, const std::string& messages) {
    Log::Error("Failed to {} {}: {}", what, TypeName(type), messages);
}

} // namespace Stonefray
