/*
 * Builds text from a pattern and its arguments. FormatList copies plain characters and passes what
 * stands between braces to FillPlaceholder, which picks the argument, calls the formatter (ToText
 * unless another is given) and pads the result. ToText sends numbers to WriteNumber, which tells a
 * letter format from a picture. Pictures and the F, N, P and D formats go through Decimal and
 * Write, so rounding works on decimal digits. Malformed patterns end in a FormatError.
 */
#include "engine/core/Format.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Stonefray {
namespace {

constexpr int MaxWidth = 10'000;

/// A number as decimal digits, so that rounding happens where a reader expects it: 0.125 to two places is 0.13.
struct Decimal {
    bool negative = false;
    // Starts at the first significant digit, without sign or point: 0.00125 is "125" with point
    // -2, give or take trailing zeros.
    std::string digits;
    /// How many of the digits come before the point; may lie outside them.
    int point = 0;

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    // Halves go away from zero, as the sign is held apart. The deciding digit is read before the
    // cut removes it. For 9.995 to two places, three digits are kept and the fourth is 5, so "999"
    // becomes "1000" with point 2: 10.00.
    void RoundTo(int decimals) {
        const int kept = point + decimals;
        const bool up = DigitAt(kept) >= '5';
        digits.resize(std::max(kept, 0), '0');
        if (up)
            Increment();
        // With only zeros left the sign goes too: -0.004 to two places is 0.00.
        if (digits.find_first_not_of('0') == std::string::npos)
            *this = {};
    }

    void Increment() {
        for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
            if (*digit != '9') {
                ++*digit;
                return;
            }
            *digit = '0';
        }
        digits.insert(0, "1");
        ++point;
    }
};

// WriteNumber fills these by position, so their order matters. `percent` just moves the point; the
// sign itself must come with the prefix or suffix.
struct Layout {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string prefix, suffix;
};

template <class T>
constexpr int SignificantDigits = std::is_same_v<T, float> ? 7 : 15;

template <class T>
Decimal ToDecimal(T value) {
    std::string text;
    if constexpr (std::is_integral_v<T>)
        text = fmt::format("{}", value);
    else
        text = fmt::format("{:.{}e}", value, SignificantDigits<T> - 1);

    Decimal number{.negative = text[0] == '-'};
    const size_t exponent = text.find('e');
    number.digits = text.substr(0, exponent);
    std::erase_if(number.digits, [](char c) { return c == '-' || c == '.'; });
    number.point = exponent == std::string::npos ? static_cast<int>(number.digits.size())
                                                 : *Text::ParseInt(text.substr(exponent + 1)) + 1;
    return number;
}

std::string Write(Decimal number, const Layout& layout) {
    // Shifting must come before rounding: 0.1256 with one decimal gives 12.6, while rounding first
    // would give 10.0.
    if (layout.percent)
        number.point += 2;
    number.RoundTo(layout.maxDecimals);

    std::string text = (number.negative ? "-" : "") + layout.prefix;
    // `left` counts the whole digits still to write. A negative index reads as '0', so 7 in three
    // places is 007. A comma follows a digit when a multiple of three remains: in 12500 that is at
    // left = 4.
    for (int left = std::max(number.point, layout.minWholeDigits); left > 0; --left) {
        text += number.DigitAt(number.point - left);
        if (layout.grouped && left > 1 && left % 3 == 1)
            text += ',';
    }
    int decimals = layout.maxDecimals;
    while (decimals > layout.minDecimals && number.DigitAt(number.point + decimals - 1) == '0')
        --decimals;
    if (decimals > 0)
        text += '.';
    for (int i = 0; i < decimals; ++i)
        text += number.DigitAt(number.point + i);
    return text + layout.suffix;
}

std::string Unquoted(std::string_view literal) {
    std::string text(literal);
    std::erase_if(text, [](char c) { return c == '\'' || c == '\\'; });
    return text;
}

// A section supplies its own marks for the sign, so the number is passed on without one: -5 under
// "0;(0)" is (5). Zero falls back to the first section when there is no third.
std::string WritePicture(const Decimal& number, std::string_view picture) {
    // Up to three sections: for positive numbers, for negative ones, and for zero.
    if (const std::vector<std::string> sections = Text::Split(picture, ';'); sections.size() > 1) {
        const bool zero = number.digits.find_first_not_of('0') == std::string::npos;
        const size_t section = zero ? (sections.size() > 2 ? 2 : 0) : (number.negative ? 1 : 0);
        return WritePicture({false, number.digits, number.point}, sections[section]);
    }
    // The text around the digit places becomes prefix and suffix. "#,0.## kg" means grouping, at
    // least one whole digit, up to two decimals, then " kg".
    const size_t first = picture.find_first_of("0#.");
    const size_t last = picture.find_last_of("0#");
    if (last == std::string_view::npos)
        return Unquoted(picture);

    const std::string_view body = picture.substr(first, last + 1 - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    return Write(number, {.minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                          .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
                          .maxDecimals = static_cast<int>(fraction.size()),
                          .grouped = Text::Contains(whole, ","),
                          .percent = Text::Contains(picture, "%"),
                          .prefix = Unquoted(picture.substr(0, first)),
                          .suffix = Unquoted(picture.substr(last + 1))});
}

// Reads the first character, so the format must not be empty. N0 passes; "0.##" is left to
// WritePicture.
bool IsStandardFormat(std::string_view format) {
    return format.size() <= 3 && std::isalpha(static_cast<unsigned char>(format[0])) &&
           format.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

template <class T>
std::string WriteNumber(T value, std::string_view format) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value))
            return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    }
    if (format.empty())
        format = "G";
    if (!IsStandardFormat(format))
        return WritePicture(ToDecimal(value), format);

    const std::optional<int> precision = Text::ParseInt(format.substr(1));
    const int decimals = precision.value_or(2);
    const char letter = static_cast<char>(std::toupper(format[0]));
    if (letter == 'F' || letter == 'N' || letter == 'P')
        return Write(ToDecimal(value),
                     {1, decimals, decimals, letter != 'F', letter == 'P', "", letter == 'P' ? "%" : ""});

    if constexpr (std::is_integral_v<T>) {
        if (letter == 'G' || letter == 'D')
            return Write(ToDecimal(value), {.minWholeDigits = letter == 'D' ? std::max(precision.value_or(1), 1) : 1});
        if (letter == 'X') {
            // FormatArgument widens signed integers to 64 bits, so the value's range decides the
            // width: -1 gives ffffffff, not sixteen digits.
            const bool narrow = std::in_range<std::int32_t>(value);
            const std::uint64_t bits = narrow ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value);
            const std::string hex = fmt::format("{:0{}x}", bits, precision.value_or(1));
            return format[0] == 'X' ? Text::ToUpper(hex) : hex;
        }
    } else {
        // Zero is handled apart, since negative zero would otherwise print as -0.
        if (letter == 'G')
            return value == 0 ? "0" : fmt::format("{:.{}G}", value, precision.value_or(SignificantDigits<T>));
        if (letter == 'R')
            return fmt::format("{}", value);
    }
    throw FormatError("Format specifier was invalid.");
}

[[noreturn]] void ThrowMalformed() {
    throw FormatError("Input string was not in a correct format.");
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments,
                            ValueFormatter formatter) {
    // Only the first colon divides, so "0:HH:mm" keeps its second one. The comma is sought in the
    // head alone, which leaves the one in "0:#,0" to the format.
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::string_view format = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const size_t comma = head.find(',');
    const std::optional<int> index = Text::ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : Text::ParseInt(head.substr(comma + 1));
    // The leading digit is required so that an index such as -1 cannot reach the list.
    if (!index || !std::isdigit(static_cast<unsigned char>(head[0])) || !width || *width > MaxWidth ||
        *width < -MaxWidth)
        ThrowMalformed();
    if (*index >= std::ssize(arguments))
        throw FormatError("Index (zero based) must be less than the size of the argument list.");

    const std::string text = formatter(arguments[*index], format);
    // Counts characters, not bytes, and never cuts a longer text. "Ada" is padded in front at
    // width 5 and behind at -5.
    const std::string padding(std::max(0, std::abs(*width) - static_cast<int>(Text::CharacterCount(text))), ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

std::string ToText(const FormatArgument& value, std::string_view format) {
    return std::visit(
        [&]<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>)
                return "";
            else if constexpr (std::is_same_v<T, bool>)
                return held ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>)
                return held;
            else if constexpr (std::is_same_v<T, DateTime>)
                return format.empty() ? held.ToString() : held.ToString(format);
            else
                return WriteNumber(held, format);
        },
        value.Get());
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments, ValueFormatter formatter) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
            text += c;
            ++at;
        } else {
            const size_t close = pattern.find('}', at);
            if (c == '}' || close == std::string_view::npos)
                ThrowMalformed();
            text += FillPlaceholder(pattern.substr(at + 1, close - at - 1), arguments, formatter);
            // Inserted text is not scanned again, so braces inside an argument appear as they are.
            at = close;
        }
    }
    return text;
}

} // namespace Stonefray
