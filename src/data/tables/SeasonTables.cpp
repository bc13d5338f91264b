/*
 * Each Load parses into a local and replaces the member only after RequireSuccess has let the
 * report through.
 */
#include "data/tables/SeasonTables.h"

#include "data/tables/DataTable.h"

namespace Stonefray {

JsonReport SeasonChallengeTable::Load(std::string_view json) {
    OrderedMap<int, std::vector<Week::ChallengeData>> weeks;
    JsonReport report = RequireSuccess(JsonSerializer::Parse(json, weeks));
    m_weeks.clear();
    // The JSON maps a week's number straight to its list; Week wraps that list.
    for (auto& [number, challenges] : weeks)
        m_weeks.Set(number, {std::move(challenges)});
    return report;
}

JsonReport SeasonRewardsTable::Load(std::string_view json) {
    SeasonRewards loaded;
    JsonReport report = RequireSuccess(JsonSerializer::Parse(json, loaded));
    m_seasonRewards = std::move(loaded);
    return report;
}

} // namespace Stonefray
