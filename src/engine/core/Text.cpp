/*
 * Converts, trims, compares and parses UTF-8 text. TakeCodePoint decodes from the front of a view
 * and Append encodes at the end of a string; most functions that look at characters are built on
 * these two, which turn bad input into U+FFFD. Split, Join and Replace work on bytes, which suits
 * ASCII separators, since no byte of a longer UTF-8 sequence is ASCII. The number parsers share
 * ParseNumber.
 */
#include "engine/core/Text.h"
#include "engine/core/TextSafety.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Stonefray::Text {
namespace {

constexpr char32_t Replacement = 0xFFFD;

/// Removes the first code point from a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    utf8proc_int32_t codePoint = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
    // The length is negative for invalid input. One byte is then skipped, so that callers' loops
    // always advance: the bytes FF 61 read as U+FFFD and "a".
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? static_cast<char32_t>(codePoint) : Replacement;
}

void Append(std::string& text, char32_t codePoint) {
    const auto value = static_cast<utf8proc_int32_t>(codePoint);
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(utf8proc_codepoint_valid(value) ? value : Replacement, bytes));
}

// Tab to carriage return and U+0085 are control characters by category, so the separator
// categories miss them and they are tested by value.
bool IsSpace(char32_t c) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    return (c >= '\t' && c <= '\r') || c == 0x85 || category == UTF8PROC_CATEGORY_ZS ||
           category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

// Maps one code point to one, so a mapping that lengthens the text, such as "ß" to "SS", is not
// made.
std::string Mapped(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string result;
    while (!text.empty())
        Append(result, static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(TakeCodePoint(text)))));
    return result;
}

// from_chars takes no plus sign, so one is removed here, while "+-5" is left to fail. All of the
// text must be used up, so "12x" gives none. from_chars also reads "inf" and "nan", which isfinite
// turns away.
template <class T>
std::optional<T> ParseNumber(std::string_view text, auto... base) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}

} // namespace

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string_view TrimStart(std::string_view text) {
    for (std::string_view rest = text; !rest.empty() && IsSpace(TakeCodePoint(rest));)
        text = rest;
    return text;
}

// Walks forward and notes the end of the last character that is not a space: for "a b " the length
// becomes 1 and then 3. A blank text leaves it at 0.
std::string_view TrimEnd(std::string_view text) {
    size_t length = 0;
    for (std::string_view rest = text; !rest.empty();)
        if (!IsSpace(TakeCodePoint(rest)))
            length = text.size() - rest.size();
    return text.substr(0, length);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

// Split returns at least one piece, so back() is valid. Only one empty last line is dropped:
// "a\n\n" gives "a" and "", and an empty text gives no lines.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines = Split(text, '\n');
    if (lines.back().empty())
        lines.pop_back();
    for (std::string& line : lines)
        if (line.ends_with('\r'))
            line.pop_back();
    return lines;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces)
        text.append(&piece == pieces.data() ? "" : separator).append(piece);
    return text;
}

// Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba". An empty `from`
// would match for ever, so it changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;
         text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return Mapped(text, utf8proc_tolower);
}

std::string ToUpper(std::string_view text) {
    return Mapped(text, utf8proc_toupper);
}

// Invalid bytes all read as U+FFFD and so equal one another.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    const auto takeFolded = [](std::string_view& text) {
        return utf8proc_tolower(static_cast<utf8proc_int32_t>(TakeCodePoint(text)));
    };
    while (!a.empty() && !b.empty())
        if (takeFolded(a) != takeFolded(b))
            return false;
    return a.empty() && b.empty();
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

// Takes neither a prefix nor a minus: "ff" gives 255, but "0xff" and "-1" give none.
std::optional<std::uint32_t> ParseHex(std::string_view text) {
    return ParseNumber<std::uint32_t>(text, 16);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true"))
        return true;
    if (EqualsIgnoreCase(Trim(text), "false"))
        return false;
    return std::nullopt;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t c = TakeCodePoint(text);
        if (c < 0x10000) {
            units += static_cast<char16_t>(c);
        } else {
            // For U+1F600 the difference is 0xF600, whose upper bits, 0x3D, give D83D. The
            // subtraction does not touch the lower ten bits, 0x200, which give DE00.
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // A high surrogate forms a pair only if a low one follows, which ++i then consumes. A lone
        // surrogate goes to Append and becomes U+FFFD.
        if ((c & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00)
            c = 0x10000 + ((c & 0x3FF) << 10) + (units[++i] & 0x3FF);
        Append(text, c);
    }
    return text;
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty())
        codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t c : codePoints)
        Append(text, c);
    return text;
}

// An invalid byte comes back as the three bytes of U+FFFD, so the copy differs. A genuine U+FFFD
// survives the round trip.
bool IsValidUtf8(std::string_view text) {
    return FromCodePoints(ToCodePoints(text)) == text;
}

size_t Utf16Length(std::string_view text) {
    return ToUtf16(text).size();
}

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count)
        TakeCodePoint(text);
    return count;
}

// Drops control characters other than "\n", so tabs and "\r" go too, and the bidirectional
// embedding, override and isolate characters. The rest is copied byte for byte, not encoded anew.
std::string WithoutControls(std::string_view text) {
    const auto steers = [](char32_t c) {
        return (c < U' ' && c != U'\n') || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
               (c >= 0x2066 && c <= 0x2069);
    };
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::string_view rest = text;
        const char32_t character = TakeCodePoint(text);
        if (!steers(character))
            result.append(rest.substr(0, rest.size() - text.size()));
    }
    return result;
}

// Full case folding may lengthen the text: "Straße" becomes "strasse", which ToLower does not do.
// utf8proc_map allocates the result, which must be freed once copied. If it fails, as on invalid
// UTF-8, ToLower stands in.
std::string CaseFolded(std::string_view text) {
    utf8proc_uint8_t* folded = nullptr;
    const auto options = static_cast<utf8proc_option_t>(UTF8PROC_CASEFOLD | UTF8PROC_COMPOSE | UTF8PROC_STABLE);
    if (utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &folded, options) < 0)
        return ToLower(text);
    std::string result(reinterpret_cast<const char*>(folded));
    std::free(folded);
    return result;
}

// The cut falls between code points, and a count beyond the end gives the whole text.
std::string_view FirstCharacters(std::string_view text, size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        TakeCodePoint(rest);
    return text.substr(0, text.size() - rest.size());
}

} // namespace Stonefray::Text
