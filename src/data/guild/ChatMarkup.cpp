#include "data/guild/ChatMarkup.h"

#include "engine/core/Regex.h"
#include "engine/core/Text.h"

#include <algorithm>

namespace Stonefray::ChatMarkup {
namespace {

/// A slash right after the bracket is a closing tag, which the first group cannot start with.
const Regex& OpeningTag() {
    static const Regex pattern("<(?<tagName>[^>/=]+)=?(?<value>[^>]*)>");
    return pattern;
}

const Regex& Digits() {
    static const Regex pattern("[-+]?[0-9]+");
    return pattern;
}

std::string Replace(const RegexMatch& match, const std::vector<ChatTextTag>& supportedTags) {
    const std::string name = match.Group("tagName");
    const auto tag = std::ranges::find(supportedTags, name, &ChatTextTag::Tag);
    if (tag == supportedTags.end())
        return "";
    if (!tag->RestrictValue)
        return match.Value();
    const std::string value = match.Group("value");
    if (value.empty())
        return "";
    if (!tag->SupportedValues.empty())
        return std::ranges::count(tag->SupportedValues, value) != 0 ? match.Value() : "";
    const std::optional<int> number = Text::ParseInt(value);
    if (!number)
        return "";
    // The sign goes with the number, so that a clamped value never reads as its opposite.
    return Digits().Replace(match.Value(), std::to_string(std::clamp(*number, tag->MinValue, tag->MaxValue)));
}

} // namespace

std::string Filter(std::string_view text, const std::vector<ChatTextTag>& supportedTags) {
    return OpeningTag().Replace(text, [&](const RegexMatch& match) { return Replace(match, supportedTags); });
}

const std::vector<ChatTextTag>& StandardTags() {
    static const std::vector<ChatTextTag> tags{
        {.Tag = "b"},
        {.Tag = "color",
         .RestrictValue = true,
         .SupportedValues = {"red", "orange", "yellow", "green", "blue", "purple", "white"}},
        {.Tag = "size", .RestrictValue = true, .MinValue = 10, .MaxValue = 40},
    };
    return tags;
}

} // namespace Stonefray::ChatMarkup
