/*
 * Turns a published value into the kind that a bound member takes. ConvertFromTo tries its rules
 * from top to bottom and the first that fits wins, so their order is part of the behaviour. An
 * array takes part through its length.
 */
#include "ui/binding/ValueConversion.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "foundation/StringUtils.h"
#include "ui/binding/DataValue.h"

namespace Stonefray {
namespace {

using Kind = Variant::Kind;

std::optional<int> LengthOf(const Variant& value) {
    const auto elements = value.As<DataSourceList>();
    return elements ? std::optional(static_cast<int>(elements->size())) : std::nullopt;
}

// An array is formatted as its number of elements. A record has no length, so it yields an empty
// argument.
FormatArgument ArgumentOf(const Variant& value) {
    switch (value.GetKind()) {
    case Kind::Bool: return value.As<bool>();
    case Kind::Int: return value.As<int>();
    case Kind::Float: return value.As<float>();
    case Kind::Text: return value.As<std::string>();
    default: return LengthOf(value);
    }
}

std::string TextOf(const Variant& value, std::string_view format) {
    const std::array argument{ArgumentOf(value)};
    return format.empty() ? ToText(argument[0]) : FormatList(format, argument, TruncateFormatProvider::Format);
}

template <class Number>
Number Required(std::optional<Number> parsed) {
    if (!parsed)
        throw FormatError("The text is not a number");
    return *parsed;
}

// Any text that is not empty counts as true, even "false" or "0". Numbers are parsed, and a failed
// parse throws.
Variant FromText(const std::string& text, Kind to) {
    switch (to) {
    case Kind::Bool: return !text.empty();
    case Kind::Int: return Required(Text::ParseInt(text));
    case Kind::Float: return Required(Text::ParseFloat(text));
    default: return {};
    }
}

} // namespace

Variant ConvertFromTo(const Variant& from, Kind to, const ConversionOptions& options) {
    const Kind kind = from.GetKind();
    // Comes before the test for equal kinds so that a format applies to a text as well. A null
    // skips the format: with "Level {0}" it gives an empty text, not "Level ".
    if (to == Kind::Text)
        return from.IsNull() ? std::string() : TextOf(from, options.format);
    if (kind == to || from.IsNull())
        return from;
    // With the default options 0 gives false and any other number true.
    if (kind == Kind::Int && to == Kind::Bool)
        return Utils::PerformOperation(options.comparison, *from.As<int>(), options.compareTo);
    if (kind == Kind::Int && to == Kind::Float)
        return static_cast<float>(*from.As<int>());
    if (kind == Kind::Float && to == Kind::Int)
        return TruncateToInt(*from.As<float>());
    if (kind == Kind::Text)
        return FromText(*from.As<std::string>(), to);
    if (kind == Kind::Bool && to == Kind::Int)
        return static_cast<int>(*from.As<bool>());
    if (kind == Kind::Bool && to == Kind::Float)
        return static_cast<float>(*from.As<bool>());
    // Three elements give 3 as an integer and true as a truth value; an empty array gives 0 and
    // false. Other targets get null.
    if (const std::optional<int> length = LengthOf(from))
        return to == Kind::Bool ? Variant(*length > 0) : to == Kind::Int ? Variant(*length) : Variant();
    return {};
}

} // namespace Stonefray
