/*
 * Carries one value between pieces of code that do not share its type. The converting constructor
 * picks a Kind at compile time through KindOf and stores the value in a common form, such as int
 * for integers and enums or a handle for objects. As goes the other way, converting where the
 * kinds allow it and giving none where they do not, so callers must test the result. KindOf, the
 * constructor and As have to agree on the form that each kind is kept in.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <any>
#include <optional>
#include <string>
#include <variant>

namespace Stonefray {

template <class T, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsInstanceOf<Template<Args...>, Template> = true;

/// A value whose type is known only at run time: what passes through bindings, animations and authored events.
class Variant {
public:
    /// `Other` is any copyable type that is not listed, and is given back only as that very type.
    enum class Kind { Null, Bool, Int, Float, Text, Color, Vector2, Vector3, Object, Other };

    /// Enums count as integers, pointers and handles as objects, and an optional as what it holds.
    template <class T>
    static constexpr Kind KindOf() {
        // The order of the tests matters: bool is also integral and a const char* is also a
        // pointer, so the narrower test comes before the wider one.
        if constexpr (IsInstanceOf<T, std::optional>)
            return KindOf<typename T::value_type>();
        else
            return std::is_same_v<T, bool>                      ? Kind::Bool
                   : std::is_integral_v<T> || std::is_enum_v<T> ? Kind::Int
                   : std::is_floating_point_v<T>                ? Kind::Float
                   : std::is_same_v<T, std::nullptr_t>          ? Kind::Null
                   : IsInstanceOf<T, Ref>                       ? Kind::Object
                   : std::is_convertible_v<T, std::string_view> ? Kind::Text
                   : std::is_same_v<T, Stonefray::Color>        ? Kind::Color
                   : std::is_same_v<T, Stonefray::Vector2>      ? Kind::Vector2
                   : std::is_same_v<T, Stonefray::Vector3>      ? Kind::Vector3
                   : std::is_pointer_v<T>                       ? Kind::Object
                                                                : Kind::Other;
    }

    Variant() = default;

    template <class T>
    Variant(const T& value) {
        // Decay turns a string literal from an array into a const char*, which counts as Text.
        constexpr Kind kind = KindOf<std::decay_t<const T>>();
        if constexpr (IsInstanceOf<T, std::optional>) {
            // An empty optional leaves the variant Null.
            if (value)
                *this = Variant(*value);
        } else if constexpr (kind == Kind::Int)
            m_Value = static_cast<int>(value);
        else if constexpr (kind == Kind::Float)
            m_Value = static_cast<float>(value);
        else if constexpr (kind == Kind::Text)
            m_Value.emplace<std::string>(value);
        else if constexpr (IsInstanceOf<T, Ref>)
            SetObject(Object::FromId(value.Id()));
        else if constexpr (kind == Kind::Object)
            SetObject(dynamic_cast<const Object*>(value));
        else if constexpr (kind == Kind::Other)
            m_Value.emplace<std::any>(value);
        else if constexpr (kind != Kind::Null)
            m_Value.emplace<T>(value);
    }

    Kind GetKind() const { return static_cast<Kind>(m_Value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    Object* AsObject() const {
        const auto* object = std::get_if<Ref<Object>>(&m_Value);
        return object ? object->Get() : nullptr;
    }

    /// The value as a T, or none if it is of another kind. Integers and floats convert to each other, and null gives
    /// T's zero value.
    template <class T>
    std::optional<T> As() const {
        constexpr Kind kind = KindOf<T>();
        // Null succeeds with a value-initialised T: 0, an empty string or a null pointer. A type
        // without a default constructor skips this.
        if constexpr (std::is_default_constructible_v<T>)
            if (IsNull())
                return std::optional<T>(std::in_place);

        if constexpr (std::is_same_v<T, Variant>)
            return *this;
        else if constexpr (IsInstanceOf<T, std::optional>)
            return Convert<T>(As<typename T::value_type>());
        else if constexpr (kind == Kind::Int)
            return Convert<T>(AsInt());
        else if constexpr (kind == Kind::Float)
            return Convert<T>(AsFloat());
        else if constexpr (IsInstanceOf<T, Ref>)
            return Convert<T>(As<decltype(T().Get())>());
        else if constexpr (kind == Kind::Object) {
            // A live object of the wrong class gives none, whereas a handle that yields no object
            // gives a null pointer as a valid answer.
            const T target = dynamic_cast<T>(AsObject());
            return target || (GetKind() == kind && !AsObject()) ? std::optional(target) : std::nullopt;
        } else if constexpr (kind == Kind::Other)
            return Convert<T>(std::any_cast<T>(std::get_if<std::any>(&m_Value)));
        else
            return Convert<T>(std::get_if<T>(&m_Value));
    }

private:
    // Takes an optional or a pointer from get_if alike, as both can be tested and dereferenced.
    // The cast is what turns a stored int back into an enum.
    template <class T>
    static std::optional<T> Convert(const auto& found) {
        return found ? std::optional<T>(std::in_place, static_cast<T>(*found)) : std::nullopt;
    }

    // Only Int and Float stand in for each other here; a Bool gives neither.
    std::optional<int> AsInt() const;
    std::optional<float> AsFloat() const;
    void SetObject(const Object* object);

    // Must keep the order of Kind, since GetKind casts the index: std::string is alternative 4,
    // and so is Text. Change both together.
    std::variant<std::monostate, bool, int, float, std::string, Color, Vector2, Vector3, Ref<Object>, std::any> m_Value;
};

} // namespace Stonefray
