#include "data/guild/ChatMarkup.h"

#include "engine/core/Text.h"

#include <algorithm>

namespace Stonefray::ChatMarkup {
namespace {

/// How far the labels' markup looks for the end of a tag; a '>' further on does not close it.
constexpr std::size_t MaxTagLength = 128;

/// What an opening tag becomes: itself, written plainly, or nothing.
std::string Kept(std::string_view body, const std::vector<ChatTextTag>& supportedTags) {
    const std::size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    const auto tag = std::ranges::find(supportedTags, name, &ChatTextTag::Tag);
    if (tag == supportedTags.end())
        return "";
    if (equals == std::string_view::npos)
        return tag->RestrictValue ? "" : "<" + tag->Tag + ">";
    // An unrestricted tag carries no value: with one, it is not the tag that it names.
    const std::string_view value = body.substr(equals + 1);
    if (!tag->RestrictValue || value.empty())
        return "";
    if (!tag->SupportedValues.empty())
        return std::ranges::count(tag->SupportedValues, value) != 0 ? "<" + tag->Tag + "=" + std::string(value) + ">"
                                                                    : "";
    const std::optional<int> number = Text::ParseInt(value);
    if (!number)
        return "";
    return "<" + tag->Tag + "=" + std::to_string(std::clamp(*number, tag->MinValue, tag->MaxValue)) + ">";
}

} // namespace

std::string Filter(std::string_view text, const std::vector<ChatTextTag>& supportedTags) {
    // A tag is read as the labels read it: from a '<' to the first '>' after it, with no other '<' between. Each tag
    // that stays is written whole, and a '<' that starts no tag is kept only when no '>' follows it anywhere, so that
    // what is left can never be read as any other tag than those.
    std::string filtered;
    std::vector<std::size_t> strays;
    std::size_t lastClose = std::string::npos;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] != '<') {
            filtered += text[at++];
            continue;
        }
        const std::string_view ahead = text.substr(at + 1, MaxTagLength);
        const std::size_t close = ahead.find('>');
        if (close == std::string_view::npos || ahead.substr(0, close).find('<') != std::string_view::npos) {
            strays.push_back(filtered.size());
            filtered += text[at++];
            continue;
        }
        const std::string_view body = ahead.substr(0, close);
        // Closing tags stay as typed: none of them opens anything.
        filtered += body.starts_with('/') ? "<" + std::string(body) + ">" : Kept(body, supportedTags);
        at += close + 2;
    }
    for (std::size_t at = 0; at < filtered.size(); ++at)
        if (filtered[at] == '>')
            lastClose = at;
    std::erase_if(strays, [&](std::size_t at) { return lastClose == std::string::npos || at > lastClose; });
    for (auto stray = strays.rbegin(); stray != strays.rend(); ++stray)
        filtered.erase(*stray, 1);
    return filtered;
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
