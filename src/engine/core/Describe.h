#pragma once

// One description per type drives loading, cloning, data binding, animation, authored events and the lint.
//
//     DESCRIBE(CoinCounter, Component, m_Label, m_Duration, UI_Refresh, SetAmount, GetAmount);
//
// - A data member is a setting: content can set it, and clones copy it. Whatever is not listed starts afresh in a
// clone.
// - A method with no parameter or one is a handler, which events and messages can call by name. No overloads.
// - `SetX` makes a property "X" that bindings and animations write; `GetX` or `X` lets them read it. Without a setter
//   they write the field, whose name they may give with or without its "m_".
//
// A description is compiled only where the type is registered (see Types.h), so it costs other files nothing.

#include <array>
#include <optional>
#include <string_view>

#define STONEFRAY_PARENS ()
#define STONEFRAY_RESCAN(...)                                                                                          \
    STONEFRAY_RESCAN_16(STONEFRAY_RESCAN_16(STONEFRAY_RESCAN_16(STONEFRAY_RESCAN_16(__VA_ARGS__))))
#define STONEFRAY_RESCAN_16(...)                                                                                       \
    STONEFRAY_RESCAN_4(STONEFRAY_RESCAN_4(STONEFRAY_RESCAN_4(STONEFRAY_RESCAN_4(__VA_ARGS__))))
#define STONEFRAY_RESCAN_4(...)                                                                                        \
    STONEFRAY_RESCAN_1(STONEFRAY_RESCAN_1(STONEFRAY_RESCAN_1(STONEFRAY_RESCAN_1(__VA_ARGS__))))
#define STONEFRAY_RESCAN_1(...) __VA_ARGS__
#define STONEFRAY_EACH_STEP(action, Type, first, ...)                                                                  \
    action(Type, first) __VA_OPT__(STONEFRAY_EACH_AGAIN STONEFRAY_PARENS(action, Type, __VA_ARGS__))
#define STONEFRAY_EACH_AGAIN() STONEFRAY_EACH_STEP
/// Expands `action(Type, name)` for each of up to 85 names.
#define STONEFRAY_FOR_EACH(action, Type, ...)                                                                          \
    __VA_OPT__(STONEFRAY_RESCAN(STONEFRAY_EACH_STEP(action, Type, __VA_ARGS__)))

#define STONEFRAY_ADD_MEMBER(Type, name) described.template Add<&Type::name>(#name);
#define STONEFRAY_ENUM_ENTRY(Type, name) ::Stonefray::EnumEntry<Type>{#name, Type::name},

/// Describes a class derived from Object. Put it last in the class.
#define DESCRIBE(Type, Base, ...)                                                                                      \
public:                                                                                                                \
    static void Describe(auto& described) {                                                                            \
        Base::Describe(described);                                                                                     \
        described.template Begin<Type>(#Type);                                                                         \
        STONEFRAY_FOR_EACH(STONEFRAY_ADD_MEMBER, Type, __VA_ARGS__)                                                    \
    }                                                                                                                  \
    static_assert(true)

/// Describes a plain struct that settings hold by value. It needs no registration.
#define DESCRIBE_RECORD(Type, ...)                                                                                     \
public:                                                                                                                \
    static void DescribeRecord(auto& described) {                                                                      \
        described.template Begin<Type>(#Type);                                                                         \
        STONEFRAY_FOR_EACH(STONEFRAY_ADD_MEMBER, Type, __VA_ARGS__)                                                    \
    }                                                                                                                  \
    static_assert(true)

/// Names the values of an enum; put it right after the enum.
#define DESCRIBE_ENUM(Type, ...)                                                                                       \
    [[maybe_unused]] constexpr auto EnumEntries(Type) {                                                                \
        return std::array{STONEFRAY_FOR_EACH(STONEFRAY_ENUM_ENTRY, Type, __VA_ARGS__)};                                \
    }                                                                                                                  \
    static_assert(true)

/// The same for an enum declared inside a class.
#define DESCRIBE_NESTED_ENUM(Type, ...)                                                                                \
    friend constexpr auto EnumEntries(Type) {                                                                          \
        return std::array{STONEFRAY_FOR_EACH(STONEFRAY_ENUM_ENTRY, Type, __VA_ARGS__)};                                \
    }                                                                                                                  \
    static_assert(true)

namespace Stonefray {

template <class Enum>
struct EnumEntry {
    std::string_view name;
    Enum value;
};

template <class Enum>
concept DescribedEnum = requires(Enum value) {
    EnumEntries(value);
};

/// Whether two names are the same but for case, hyphens and underscores: "top-left" is `TopLeft`.
bool NamesMatch(std::string_view a, std::string_view b);

/// Empty for a value that has no name.
template <DescribedEnum Enum>
constexpr std::string_view EnumName(Enum value) {
    for (const auto& entry : EnumEntries(value))
        if (entry.value == value)
            return entry.name;
    return {};
}

template <DescribedEnum Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumEntries(Enum{}))
        if (NamesMatch(entry.name, name))
            return entry.value;
    return std::nullopt;
}

} // namespace Stonefray
