/*
 * Decides what becomes of a load report: log it, or throw when the data is unusable.
 */
#include "data/tables/DataTable.h"

#include "engine/core/Log.h"

namespace Stonefray {

JsonReport WarnOfErrors(std::string_view tableName, JsonReport report) {
    if (!report.Succeeded())
        Log::Warning("{} warnings: {}", tableName, report.FormattedMessages());
    return report;
}

void RequireRightShape(const JsonReport& report) {
    // A message starting with "/: " concerns the root of the document; errors deeper down pass.
    if (!report.Succeeded() && report.errors.front().starts_with("/: "))
        throw std::runtime_error(report.errors.front());
}

JsonReport RequireSuccess(JsonReport report) {
    if (!report.Succeeded())
        throw std::runtime_error(report.FormattedMessages());
    return report;
}

} // namespace Stonefray
