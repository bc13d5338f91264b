/*
 * Turns markup into characters with one style each, plus a list of sprite names. Parse cuts the
 * input at each '<' and hands a Parser either plain text or the inside of a tag; Literal uses the
 * same Parser without looking for tags. The Parser keeps the open colours, sizes and bold depth,
 * and stamps the current ones on each character it adds.
 */
#include "engine/text/RichText.h"

#include "engine/core/Text.h"

#include <charconv>

namespace Stonefray {
namespace {

/// Keeps a text of nothing but '<' from taking quadratic time.
constexpr std::size_t MaxTagLength = 128;

// Only a matching pair is stripped, and the length check keeps a lone quote from counting as both
// ends.
std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// No value means that this is another tag; an empty value means that the prefix matched with
// nothing after it.
std::optional<std::string_view> ValueAfter(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix))
        return std::nullopt;
    return Unquoted(tag.substr(prefix.size()));
}

std::optional<Color> ParseColour(std::string_view value) {
    static constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"black", "#000"},     {"white", "#fff"},    {"grey", "#858ca8"}, {"red", "#ff5d5d"},   {"orange", "#ff9a2e"},
        {"yellow", "#ffc53d"}, {"green", "#62d15a"}, {"blue", "#3fa2ff"}, {"purple", "#d660ff"}};
    for (const auto& [name, hex] : Names)
        if (name == value)
            return Color::Parse(hex);
    return Color::Parse(value);
}

// With a base of 20, "+4" gives 24, "80%" gives 16 and "-25%" gives 15. The plus is removed
// because from_chars rejects it, while a minus is left for it to read.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool relative = value.starts_with('+') || value.starts_with('-');
    const bool percent = value.ends_with('%');
    if (value.starts_with('+'))
        value.remove_prefix(1);
    if (percent)
        value.remove_suffix(1);

    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Trailing characters, as in "24px", refuse the value. So do "inf" and "nan", which from_chars
    // accepts.
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number))
        return std::nullopt;
    return Clamp((percent ? baseSize * number / 100 : number) + (relative ? baseSize : 0), 1.0f, RichText::MaxSize);
}

class Parser {
public:
    explicit Parser(float size) : m_Sizes{size} {}

    // Drops control characters other than tabs and line breaks. A typed SpriteMarker is dropped
    // too, or it would claim the name of a later sprite.
    void AddText(std::string_view text) {
        for (const char32_t character : Text::ToCodePoints(text))
            if (character == U'\t')
                Add(U' ');
            else if (character == U'\n' || (character >= U' ' && character != RichText::SpriteMarker))
                Add(character);
    }

    /// False if this is no tag after all.
    bool ApplyTag(std::string_view tag) {
        // Names must match exactly, case included. Relative sizes count from the base at the front
        // of the stack, not from the enclosing tag: with a base of 20, "+4" inside a size of 40
        // gives 24.
        if (tag == "br" || tag == "br/")
            Add(U'\n');
        else if (tag == "b")
            ++m_BoldDepth;
        else if (tag == "/b")
            m_BoldDepth = std::max(m_BoldDepth - 1, 0);
        else if (tag == "/color")
            Close(m_Colours);
        else if (tag == "/size")
            Close(m_Sizes);
        else if (const auto colour = ValueAfter(tag, "color="))
            return Open(m_Colours, ParseColour(*colour));
        else if (const auto size = ValueAfter(tag, "size="))
            return Open(m_Sizes, ParseSize(*size, m_Sizes.front()));
        else if (const auto name = ValueAfter(tag, "sprite name="); name && !name->empty())
            AddSprite(*name);
        else
            return false;
        return true;
    }

    // Moves the text out, so it is the last call on a parser.
    RichText Finish() { return std::move(m_Text); }

private:
    // The one place that appends characters, which keeps characters and styles the same length.
    void Add(char32_t character) {
        m_Text.characters += character;
        m_Text.styles.push_back({m_Colours.back(), m_Sizes.back(), m_BoldDepth > 0});
    }

    void AddSprite(std::string_view name) {
        Add(RichText::SpriteMarker);
        m_Text.sprites.emplace_back(name);
    }

    // A value that did not parse leaves the stack alone and makes ApplyTag report no tag.
    static bool Open(auto& stack, const auto& value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    // The bottom entry is the default and stays, so back() and front() are valid at any time.
    static void Close(auto& stack) {
        if (stack.size() > 1)
            stack.pop_back();
    }

    RichText m_Text;
    std::vector<std::optional<Color>> m_Colours{std::nullopt};
    std::vector<float> m_Sizes;
    int m_BoldDepth = 0;
};

} // namespace

RichText RichText::Parse(std::string_view markup, float size) {
    Parser parser(size);
    for (std::size_t open = markup.find('<'); open != markup.npos; open = markup.find('<')) {
        parser.AddText(markup.substr(0, open));
        markup.remove_prefix(open + 1);
        const std::size_t close = markup.substr(0, MaxTagLength).find('>');
        // After a failure only the '<' is consumed, so a tag further on is still found: in
        // "<b<br>" the tag "b<br" is refused, "<b" is shown and "br" then applies.
        if (close != markup.npos && parser.ApplyTag(markup.substr(0, close)))
            markup.remove_prefix(close + 1);
        else
            parser.AddText("<");
    }
    parser.AddText(markup);
    return parser.Finish();
}

RichText RichText::Literal(std::string_view text, float size) {
    Parser parser(size);
    parser.AddText(text);
    return parser.Finish();
}

std::string RichText::PlainText() const {
    std::u32string plain = characters;
    std::erase(plain, SpriteMarker);
    return Text::FromCodePoints(plain);
}

} // namespace Stonefray
