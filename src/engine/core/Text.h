#pragma once

// Text is UTF-8 in a std::string. Bytes that are not valid UTF-8 read as U+FFFD; nothing here throws.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Stonefray::Text {

/// These remove Unicode white space, and return a view into their argument.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
inline bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

/// Keeps empty pieces: "a,,b" gives three, and the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
/// Ends a line at "\n" or "\r\n"; a final line break starts no further line.
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The whole text must be the value, apart from blanks around it and a sign. Out of range gives none.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<std::uint32_t> ParseHex(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
bool IsValidUtf8(std::string_view text);

/// The length in UTF-16 code units, which is what wire formats count.
size_t Utf16Length(std::string_view text);
/// The length in code points.
size_t CharacterCount(std::string_view text);
/// The first `count` code points.
std::string_view FirstCharacters(std::string_view text, size_t count);

} // namespace Stonefray::Text
