#pragma once

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Stonefray {

namespace StringUtils {

/// Shrinks the long runs in Base64 text: a run of four or more becomes ".38.A". The last run is always left plain.
std::string RunLengthEncodeBase64(std::string_view text);
/// None, with an error logged, for a text that is malformed or expands beyond any real turn history.
std::optional<std::string> RunLengthDecodeBase64(std::string_view coded);

/// "Yesterday", "3 hours ago", or for more than two weeks "3rd of March".
std::string GetAgeText(DateTime fromTime);
std::string AddOrdinal(int number);
/// January is 1.
std::string MonthAsString(int month);
/// "true" or "false" in any case, or an integer.
std::optional<bool> TryParseBool(std::string_view text);

/// "2-5", or one number when both are equal.
template <class T>
std::string GetRangeFormat(const T& min, const T& max, std::string_view numberFormat) {
    if (min > max) {
        Log::Error("max must be greater than min");
        return "";
    }
    return ToText(min, numberFormat) + (min == max ? "" : "-" + ToText(max, numberFormat));
}

} // namespace StringUtils

namespace TruncateFormatProvider {

/// A formatter for FormatList that adds "T2": a float or double cut off, not rounded, after two decimals.
std::string Format(const FormatArgument& value, std::string_view format);

} // namespace TruncateFormatProvider

} // namespace Stonefray
