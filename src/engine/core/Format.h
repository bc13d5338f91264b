#pragma once

// Composite formatting, for texts whose pattern is data (translations, bindings) or that players read:
//
//     Format("{0} has {1:N0} coins", name, 12500)    // "Ada has 12,500 coins"
//
// A placeholder is {index[,width][:format]}; "{{" and "}}" are braces. Numbers take the formats D, F, G, N, P and X
// with an optional precision, or a picture such as "00", "0.##" or "#,0". Dates take DateTime::ToString's patterns.

#include "engine/core/DateTime.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Stonefray {

/// A stray brace, a placeholder without an argument, or a format that does not suit its value.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value to be formatted: nothing, a truth value, a number, a text, a date, or anything with a ToString().
class FormatArgument {
public:
    using Value = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string, DateTime>;

    FormatArgument() = default;
    FormatArgument(std::nullptr_t) {}
    FormatArgument(const char* text) : m_Value(std::string(text ? text : "")) {}
    FormatArgument(std::string text) : m_Value(std::move(text)) {}
    FormatArgument(std::string_view text) : m_Value(std::string(text)) {}
    FormatArgument(DateTime time) : m_Value(time) {}

    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> FormatArgument(T value) {
        if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>)
            m_Value = value;
        else if constexpr (std::is_same_v<T, char>)
            m_Value = std::string(1, value);
        else if constexpr (std::is_unsigned_v<T>)
            m_Value = static_cast<std::uint64_t>(value);
        else
            m_Value = static_cast<std::int64_t>(value);
    }

    template <class T>
    requires(!std::is_same_v<T, FormatArgument>) && requires(const T& value) { std::string(value.ToString()); }
    FormatArgument(const T& value) : m_Value(std::string(value.ToString())) {}

    template <class T>
    FormatArgument(const std::optional<T>& value) : FormatArgument(value ? FormatArgument(*value) : FormatArgument()) {}

    const Value& Get() const { return m_Value; }

private:
    Value m_Value;
};

/// One value as text. With no format: "True" or "False", floats to 7 digits and doubles to 15.
std::string ToText(const FormatArgument& value, std::string_view format = {});

using ValueFormatter = std::string (*)(const FormatArgument& value, std::string_view format);

/// Format, for arguments that are gathered at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments,
                       ValueFormatter formatter = ToText);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(arguments)...};
    return FormatList(pattern, list);
}

} // namespace Stonefray
