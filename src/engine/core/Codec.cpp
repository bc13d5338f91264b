/*
 * Reads the settings whose text has several forms or needs converting: rotations, rectangles,
 * colours and variants. The first three parse a vector and convert it, save that a colour may also
 * be text, which is looked up in the palette before it is parsed.
 */
#include "engine/core/Codec.h"

#include "engine/core/Content.h"

#include <charconv>

namespace Stonefray {

void Codec<Quaternion>::Read(Quaternion& value, const ContentNode& node, ContentLoader& loader) {
    value = FromEuler(ParseValue<Vector3>(node, loader));
}

void Codec<Rect>::Read(Rect& value, const ContentNode& node, ContentLoader& loader) {
    const auto numbers = ParseValue<Vector4>(node, loader);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void Codec<Color>::Read(Color& value, const ContentNode& node, ContentLoader& loader) {
    if (node.IsList()) {
        const auto channels = ParseValue<Vector4>(node, loader);
        value = {channels.x, channels.y, channels.z, channels.w};
        return;
    }
    const ContentNode* palette = Content::FindDocument("", "palette");
    const ContentNode* named = palette ? palette->Find(node.Text()) : nullptr;
    // A palette entry is parsed as a colour and not looked up again, so one name cannot stand for
    // another.
    const std::optional<Color> colour = Color::Parse((named ? *named : node).Text());
    if (!colour)
        node.Fail("expected a name from the palette, or \"#rrggbb\" in quotes");
    value = *colour;
}

void Codec<Variant>::Read(Variant& value, const ContentNode& node, ContentLoader&) {
    const std::string& text = node.Text();
    // A number must use up the whole unquoted text. 12 gives an int; 1.5 stops the int at the
    // point and gives a float; 3000000000 overflows an int and gives a float; 12px stays text,
    // which overwrites the partial number.
    const auto readsAs = [&](auto number) {
        const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        value = number;
        return !node.IsQuoted() && error == std::errc{} && last == text.data() + text.size();
    };
    if (node.IsNull())
        value = {};
    else if (node.Is("true") || node.Is("false"))
        value = node.Bool();
    else if (!readsAs(0) && !readsAs(0.0f))
        value = text;
}

} // namespace Stonefray
