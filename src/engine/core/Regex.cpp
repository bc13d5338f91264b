/*
 * Wraps PCRE2 so that patterns are compiled once and matched many times. The constructor builds a
 * Compiled that copies of the Regex share and that nothing changes afterwards; each Match
 * allocates its own match data and copies the captured text, so a result does not depend on the
 * searched text staying alive. Matches calls Match repeatedly, and both forms of Replace are built
 * on Matches.
 */
#include "engine/core/Regex.h"

// Must come before pcre2.h, which uses it to map the plain function names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include <stdexcept>

namespace Stonefray {
namespace {

// An empty view may hold a null pointer, so a literal stands in for it.
PCRE2_SPTR Units(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

template <class T>
T PatternInfo(const pcre2_code* code, std::uint32_t what) {
    // T must be exactly the type PCRE2 documents for `what`, because the result is written through
    // an untyped pointer.
    T value{};
    pcre2_pattern_info(code, what, &value);
    return value;
}

/// Indexed by group number; empty for a group without a name.
std::vector<std::string> GroupNames(const pcre2_code* code) {
    // One more than the count, which leaves out group 0, the whole match.
    std::vector<std::string> names(PatternInfo<std::uint32_t>(code, PCRE2_INFO_CAPTURECOUNT) + 1);
    auto entry = PatternInfo<PCRE2_SPTR>(code, PCRE2_INFO_NAMETABLE);
    for (auto left = PatternInfo<std::uint32_t>(code, PCRE2_INFO_NAMECOUNT); left > 0; --left) {
        // A table entry starts with the group number in two bytes, high byte first, then the
        // zero-terminated name: bytes 0 and 3 name group 3.
        names[entry[0] << 8 | entry[1]] = reinterpret_cast<const char*>(entry + 2);
        entry += PatternInfo<std::uint32_t>(code, PCRE2_INFO_NAMEENTRYSIZE);
    }
    return names;
}

} // namespace

struct Regex::Compiled {
    std::unique_ptr<pcre2_code, void (*)(pcre2_code*)> code{nullptr, pcre2_code_free};
    std::vector<std::string> groupNames;
};

std::string RegexMatch::Group(size_t number) const {
    return number < m_Groups.size() ? m_Groups[number].text : "";
}

// Group 0 has no name, so an empty name gives the whole match.
std::string RegexMatch::Group(std::string_view name) const {
    for (const Capture& group : m_Groups)
        if (group.name == name)
            return group.text;
    return "";
}

Regex::Regex(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    const auto compiled = std::make_shared<Compiled>();
    compiled->code.reset(pcre2_compile(Units(pattern), pattern.size(), PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF,
                                       &error, &offset, nullptr));
    if (!compiled->code) {
        PCRE2_UCHAR message[128];
        pcre2_get_error_message(error, message, std::size(message));
        throw std::invalid_argument(
            fmt::format("Bad pattern '{}' at {}: {}", pattern, offset, reinterpret_cast<const char*>(message)));
    }
    compiled->groupNames = GroupNames(compiled->code.get());
    m_Compiled = compiled;
}

std::optional<RegexMatch> Regex::Match(std::string_view text, size_t start) const {
    const pcre2_code* code = m_Compiled->code.get();
    const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    // Negative covers errors as well as no match, among them a start past the end of the text,
    // which is how Matches can finish.
    if (pcre2_match(code, Units(text), text.size(), start, 0, data.get(), nullptr) < 0)
        return std::nullopt;

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    RegexMatch match;
    match.m_Position = bounds[0];
    for (const std::string& name : m_Compiled->groupNames) {
        // A group that took no part has no offsets, and substr would throw on the unset value.
        const bool tookPart = bounds[0] != PCRE2_UNSET;
        match.m_Groups.push_back({name, tookPart ? std::string(text.substr(bounds[0], bounds[1] - bounds[0])) : ""});
        bounds += 2;
    }
    return match;
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    std::vector<RegexMatch> matches;
    for (size_t start = 0; std::optional<RegexMatch> match = Match(text, start);) {
        // An empty match still moves on by one byte, or the loop would never end. "a*" on "ba"
        // matches empty at 0, "a" at 1 and empty at 2; start is then 3, past the end.
        start = match->Position() + std::max<size_t>(match->Value().size(), 1);
        matches.push_back(std::move(*match));
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return Replace(text, [&](const RegexMatch&) { return std::string(replacement); });
}

std::string Regex::Replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replace) const {
    std::string result;
    size_t copied = 0;
    // Copies the text between matches, then each replacement: "a*" replaced by "-" in "ba" gives
    // "-b--".
    for (const RegexMatch& match : Matches(text)) {
        result.append(text.substr(copied, match.Position() - copied)).append(replace(match));
        copied = match.Position() + match.Value().size();
    }
    return result.append(text.substr(copied));
}

} // namespace Stonefray
