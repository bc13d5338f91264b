#pragma once

#include "engine/core/DateTime.h"

namespace Stonefray {

/// The backend's time stamps, and the short texts in which screens count down.
namespace TimeUtil {

/// Drops the milliseconds.
DateTime FromUnixTimeMS(std::int64_t milliseconds);
DateTime FromUnixTimeSeconds(std::int64_t seconds);
DateTime FromUnixTimeMinutes(std::int64_t minutes);

/// "2d 5h", "3h 0m", "12m", "4m 30s", "12.5s" or "Now".
std::string FormatRemainingTime(TimeSpan time);
/// The largest unit alone: "2D", "3H", "12m", "45s" or "Now".
std::string ShortFormatRemainingTime(TimeSpan time);

} // namespace TimeUtil

namespace Utils {

DateTime ConvertEpochTimestampToDateTime(int epochTimestamp);
int ConvertDateTimeToEpochTimestamp(DateTime time);
/// The largest unit, and the next unless it is zero: "2d", "2d 5h", "1m 1s", "0s".
std::string ConvertSecondsToMeaningfulTimeSpanString(int seconds);
/// "1h 2m 5s"
std::string ConvertSecondsToHoursMinutesSecondsString(int seconds);

} // namespace Utils

} // namespace Stonefray
