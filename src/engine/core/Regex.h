#pragma once

// Perl-style regular expressions over UTF-8 text. Options go in the pattern: "(?i)" ignores case.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Stonefray {

class RegexMatch {
public:
    /// Where the match starts, in bytes.
    size_t Position() const { return m_Position; }
    const std::string& Value() const { return m_Groups.front().text; }
    /// Empty for a group that took no part in the match, or that the pattern does not have.
    std::string Group(size_t number) const;
    std::string Group(std::string_view name) const;

private:
    friend class Regex;
    struct Capture {
        std::string name, text;
    };

    size_t m_Position = 0;
    std::vector<Capture> m_Groups;
};

/// Cheap to copy; any thread may match with it.
class Regex {
public:
    /// Throws std::invalid_argument for a pattern that does not compile.
    explicit Regex(std::string_view pattern);

    bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
    /// The first match at or after the byte `start`.
    std::optional<RegexMatch> Match(std::string_view text, size_t start = 0) const;
    std::vector<RegexMatch> Matches(std::string_view text) const;
    /// Replaces every match. The replacement is taken as it stands.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replace) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> m_Compiled;
};

} // namespace Stonefray
