// A guild chat line, which reaches every member's screen: whatever a player sends, what the markup filter lets
// through must draw as the allowed tags within their limits and nothing else, and filtering it again changes nothing.

#include "FuzzInput.h"
#include "data/guild/ChatMarkup.h"
#include "engine/text/RichText.h"

#include <algorithm>
#include <vector>

using namespace Stonefray;

namespace {

constexpr float LabelSize = 24;

/// The colours that the allowed values draw as.
const std::vector<Color>& AllowedColours() {
    static const std::vector<Color> colours = [] {
        std::vector<Color> drawn;
        for (const ChatTextTag& tag : ChatMarkup::StandardTags())
            for (const std::string& value : tag.SupportedValues)
                if (const RichText text = RichText::Parse("<" + tag.Tag + "=" + value + ">x", LabelSize);
                    !text.styles.empty() && text.styles[0].colour)
                    drawn.push_back(*text.styles[0].colour);
        return drawn;
    }();
    return colours;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<ChatTextTag>& tags = ChatMarkup::StandardTags();
    const std::string sent = ChatMarkup::Filter(Fuzz::Text(data, size), tags);
    Fuzz::Require(ChatMarkup::Filter(sent, tags) == sent, "a filtered line changed when filtered again");

    const RichText drawn = RichText::Parse(sent, LabelSize);
    Fuzz::Require(drawn.sprites.empty(), "a sprite got through");
    for (const CharacterStyle& style : drawn.styles) {
        Fuzz::Require(style.size == LabelSize || (style.size >= 10 && style.size <= 40), "a size beyond the limits");
        Fuzz::Require(!style.colour || std::ranges::count(AllowedColours(), *style.colour) > 0,
                      "a colour that is not allowed");
    }
    // The filter removes tags and never adds text: every character drawn was typed.
    Fuzz::Require(drawn.characters.size() <= size, "more characters drawn than typed");
    return 0;
}
