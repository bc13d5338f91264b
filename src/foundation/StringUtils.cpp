/*
 * Text helpers: a run-length coding for Base64, wording for ages and dates, lenient parsing of
 * booleans and a number format that truncates. The coding marks a run with dots, which works
 * because Base64 text contains none. Encoder and decoder must agree on the form
 * ".count.character".
 */
#include "foundation/StringUtils.h"

#include "engine/core/Text.h"

#include <cmath>

namespace Stonefray {
namespace {

// ".4.A" is as long as "AAAA", so shorter runs would grow if coded, and from five on the code
// saves space.
constexpr size_t ShortestCodedRun = 4;
/// A whole match's turns take some tens of kilobytes.
constexpr std::int64_t MaxDecodedLength = 16 << 20;

void EmitRun(std::string& coded, size_t length, char c) {
    if (length < ShortestCodedRun)
        coded.append(length, c);
    else
        coded += fmt::format(".{}.{}", length, c);
}

// Shifts the wanted decimals before the point, cuts and shifts back: 2.789 with "2" becomes 278.9,
// then 278, then 2.78. Negative values are cut towards zero.
std::string Truncated(double value, std::string_view decimalsText) {
    const std::optional<int> decimals = Text::ParseInt(decimalsText);
    if (!decimals)
        throw FormatError("The number of decimals is missing");
    double scale = 1;
    // The test on scale ends the loop once it overflows, however large the count is.
    for (int i = 0; i < *decimals && std::isfinite(scale); ++i)
        scale *= 10;
    return ToText(std::trunc(value * scale) / scale);
}

} // namespace

std::string StringUtils::RunLengthEncodeBase64(std::string_view text) {
    std::string coded;
    // The first character that differs marks the length of the run. When none differs, the last
    // run is reached and the loop ends: "AAAAAB" gives ".5.A", and the "B" is appended plain.
    for (size_t length; !text.empty() && (length = text.find_first_not_of(text[0])) != std::string_view::npos;) {
        EmitRun(coded, length, text[0]);
        text.remove_prefix(length);
    }
    return coded.append(text);
}

std::optional<std::string> StringUtils::RunLengthDecodeBase64(std::string_view coded) {
    std::string text;
    for (size_t at = 0; at < coded.size(); ++at) {
        if (coded[at] != '.') {
            text += coded[at];
            continue;
        }
        // For ".38.A" at 0, close is 3, the count is 38 and `at` moves to 4, the "A". Without a
        // second dot, close becomes the end of the text, and one of the two checks below fails.
        const size_t close = std::min(coded.find('.', at + 1), coded.size());
        const std::optional<int> count = Text::ParseInt(coded.substr(at + 1, close - at - 1));
        // Tested before anything is appended, so a few characters with a huge count cannot claim
        // the memory. The sum is 64-bit and does not overflow.
        if (!count || std::ssize(text) + *count > MaxDecodedLength) {
            Log::Error("failed to decode string");
            return std::nullopt;
        }
        at = close + 1;
        if (at >= coded.size()) {
            Log::Error("Failed to decode string");
            return std::nullopt;
        }
        // A negative count parses but adds nothing; its character is still consumed.
        text.append(std::max(*count, 0), coded[at]);
    }
    return text;
}

std::string StringUtils::GetAgeText(DateTime fromTime) {
    // Both times are in UTC. The tests go from the largest unit down, so hours count only when no
    // full day has passed. "Yesterday" means 24 to 48 hours ago, whatever the date, and a time in
    // the future falls through to "A few seconds ago".
    const TimeSpan age = DateTime::UtcNow() - fromTime.ToUniversalTime();
    if (age.Days() > 14)
        return Format("{0} of {1}", AddOrdinal(fromTime.Day()), MonthAsString(fromTime.Month()));
    if (age.Days() == 1)
        return "Yesterday";
    if (age.Days() > 1)
        return Format("{0} days ago", age.Days());
    if (age.Hours() > 0)
        return Format("{0} hours ago", age.Hours());
    if (age.Minutes() > 0)
        return Format("{0} minutes ago", age.Minutes());
    return age.Seconds() > 10 ? "Less than one minute ago" : "A few seconds ago";
}

std::string StringUtils::AddOrdinal(int number) {
    const std::string digits = std::to_string(number);
    if (number <= 0)
        return digits;
    // A tens digit of 1 is mapped to 0 and so to "th": 112 gives "112th", while 122 gives "122nd".
    switch (number / 10 % 10 == 1 ? 0 : number % 10) {
    case 1: return digits + "st";
    case 2: return digits + "nd";
    case 3: return digits + "rd";
    default: return digits + "th";
    }
}

std::string StringUtils::MonthAsString(int month) {
    // The year and day only complete the date; the format prints nothing but the month.
    return DateTime(1, month, 1).ToString("MMMM");
}

std::optional<bool> StringUtils::TryParseBool(std::string_view text) {
    // Integers are tried first, and any but zero is true, so "2" and "-1" both count as true.
    if (const std::optional<int> number = Text::ParseInt(text))
        return *number != 0;
    return Text::ParseBool(text);
}

std::string TruncateFormatProvider::Format(const FormatArgument& value, std::string_view format) {
    try {
        // "T" is special for float and double alone; other values pass their format on to ToText.
        // A "T" without a number fails in Truncated, and the handler below rethrows the error with
        // the whole format named.
        if (const auto* number = std::get_if<float>(&value.Get()); number && format.starts_with('T'))
            return Truncated(*number, format.substr(1));
        if (const auto* number = std::get_if<double>(&value.Get()); number && format.starts_with('T'))
            return Truncated(*number, format.substr(1));
        return ToText(value, format);
    } catch (const FormatError&) {
        throw FormatError(Stonefray::Format("The format of '{0}' is invalid.", format));
    }
}

} // namespace Stonefray
