/*
 * Turns Unix time stamps into DateTime and back, and durations into short texts. Three of the
 * texts are built by testing units from the largest down, so the first unit above zero decides the
 * form and whatever it leaves out is cut off, not rounded. A zero duration fails these tests and
 * gets the text on the last line.
 */
#include "foundation/TimeUtil.h"

#include "engine/core/Format.h"

namespace Stonefray {

DateTime TimeUtil::FromUnixTimeMS(std::int64_t milliseconds) {
    // Integer division cuts toward zero: 1999 becomes 1 second.
    return FromUnixTimeSeconds(milliseconds / 1000);
}

DateTime TimeUtil::FromUnixTimeSeconds(std::int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds);
}

DateTime TimeUtil::FromUnixTimeMinutes(std::int64_t minutes) {
    return DateTime::UnixEpoch().AddMinutes(static_cast<double>(minutes));
}

std::string TimeUtil::FormatRemainingTime(TimeSpan time) {
    if (time.Days() > 0)
        return Format("{0}d {1}h", time.Days(), time.Hours());
    if (time.Hours() > 0)
        return Format("{0}h {1}m", time.Hours(), time.Minutes());
    // From five minutes up the seconds are left out: 5m 59s shows as "5m", but 4m 59s in full.
    if (time.Minutes() >= 5)
        return Format("{0}m", time.Minutes());
    if (time.Minutes() > 0)
        return Format("{0}m {1}s", time.Minutes(), time.Seconds());
    // Takes the total with its fraction, so half a second still counts as time left and not as
    // "Now".
    return time.TotalSeconds() > 0 ? Format("{0}s", time.TotalSeconds()) : "Now";
}

std::string TimeUtil::ShortFormatRemainingTime(TimeSpan time) {
    if (time.Days() > 0)
        return Format("{0}D", time.Days());
    if (time.Hours() > 0)
        return Format("{0}H", time.Hours());
    if (time.Minutes() > 0)
        return Format("{0}m", time.Minutes());
    return time.Seconds() > 0 ? Format("{0}s", time.Seconds()) : "Now";
}

DateTime Utils::ConvertEpochTimestampToDateTime(int epochTimestamp) {
    return DateTime::FromUnixSeconds(epochTimestamp);
}

int Utils::ConvertDateTimeToEpochTimestamp(DateTime time) {
    return static_cast<int>(time.ToUnixSeconds());
}

std::string Utils::ConvertSecondsToMeaningfulTimeSpanString(int seconds) {
    const auto pair = [](int major, char majorUnit, int minor, char minorUnit) {
        // The short pattern leaves the minor arguments unused: 3600 seconds gives "1h", 3660 gives
        // "1h 1m".
        return Format(minor > 0 ? "{0}{1} {2}{3}" : "{0}{1}", major, majorUnit, minor, minorUnit);
    };
    const TimeSpan time = TimeSpan::FromSeconds(seconds);
    if (time.Days() > 0)
        return pair(time.Days(), 'd', time.Hours(), 'h');
    if (time.Hours() > 0)
        return pair(time.Hours(), 'h', time.Minutes(), 'm');
    if (time.Minutes() > 0)
        return pair(time.Minutes(), 'm', time.Seconds(), 's');
    return Format("{0}s", time.Seconds());
}

std::string Utils::ConvertSecondsToHoursMinutesSecondsString(int seconds) {
    // Hours are not folded into days: 90000 gives "25h 0m 0s".
    return Format("{0}h {1}m {2}s", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace Stonefray
