/*
 * Turns a type's compile-time description into a TypeInfo that works through plain function
 * pointers. For a type not yet registered, RegisterTypes has Describe feed names and member
 * pointers to a TypeBuilder; DescribeAttributes, if there is one, then refines the fields through
 * an AttributeBuilder, and the result moves into the registry. CallHandler wraps a method so that
 * its argument and result travel as Variants. Records take another path: their Codec builds a
 * description on first use and keeps it outside the registry.
 */
#pragma once

// Registration, which compiles descriptions. Include this only where types are registered, together with the
// definition of every type that their settings refer to:
//
//     void RegisterAudioTypes() { RegisterTypes<AudioManager, MusicPlayer, SoundCue>(); }

#include "engine/core/Codec.h"
#include "engine/core/FieldAttributes.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"

#include <stdexcept>

namespace Stonefray {
namespace Detail {

/// How a parameter is kept while it waits in a Variant.
template <class Parameter, class Plain = std::remove_cvref_t<Parameter>>
using Stored = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;

// A pointer is read as a Ref to its pointee without const, so parameters of type const T* and T*
// accept the same content.
template <class T>
Variant ParseVariant(const ContentNode& node, ContentLoader& loader) {
    if constexpr (std::is_pointer_v<T>)
        return ParseValue<Ref<std::remove_cv_t<std::remove_pointer_t<T>>>>(node, loader);
    else
        return ParseValue<T>(node, loader);
}

/// What a range check reads of a value: a number, or a range's two ends.
template <class T>
std::vector<double> NumbersOf(const void* value) {
    const T& typed = *static_cast<const T*>(value);
    if constexpr (std::is_arithmetic_v<T>)
        return {static_cast<double>(typed)};
    else
        return {static_cast<double>(typed.m_min), static_cast<double>(typed.m_max)};
}

template <class T>
concept NumberOrRange = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || requires(const T& range) {
    requires std::is_arithmetic_v<decltype(range.m_min)> && std::is_arithmetic_v<decltype(range.m_max)>;
};

/// A flags enum says how many rows its names are laid out in, beside its names.
template <class T>
concept FlagsEnum = DescribedEnum<T> && requires(T value) {
    { EnumFlagRows(value) } -> std::convertible_to<int>;
};

// Fills in what depends on the type alone; AddField supplies the name and address. The lambdas
// capture nothing, so they convert to Field's function pointers. For Kind::Other, parse, get and
// set stay null, which is what CanRead and CanWrite look for.
template <class T>
Field FieldOfType() {
    constexpr Variant::Kind kind = Variant::KindOf<T>();
    Field field{.type = {&typeid(T), kind, nullptr}};
    field.read = [](void* value, const ContentNode& node, ContentLoader& loader) {
        ReadValue(*static_cast<T*>(value), node, loader);
    };
    field.copy = [](void* to, const void* from, Cloner& cloner) {
        CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), cloner);
    };
    if constexpr (kind != Variant::Kind::Other) {
        field.type.parse = &ParseVariant<T>;
        field.get = [](const void* value) { return Variant(*static_cast<const T*>(value)); };
        field.set = [](void* value, const Variant& variant) {
            // Converted before the assignment, so a value that does not fit leaves the field as it
            // was.
            std::optional<T> converted = variant.As<T>();
            if (converted)
                *static_cast<T*>(value) = std::move(*converted);
            return converted.has_value();
        };
    }
    // Goes through T*, because a void* carries no type by which to adjust the address to the
    // Object base.
    if constexpr (std::is_base_of_v<Object, T>)
        field.asObject = [](void* value) -> Object* { return static_cast<T*>(value); };
    if constexpr (NumberOrRange<T>)
        field.numbers = &NumbersOf<T>;
    field.isEnum = std::is_enum_v<T>;
    if constexpr (FlagsEnum<T>)
        field.attributes = std::make_shared<const FieldAttributes>(
            FieldAttributes{.enumFlag = EnumFlagAttribute::Of<T>(EnumFlagRows(T{}))});
    return field;
}

template <class Member>
struct MemberTraits;
template <class Class, class T>
struct MemberTraits<T Class::*> {
    using Owner = Class;
    using Type = T;
};

// These overloads have no bodies and serve only in decltype: void for a method without parameters,
// otherwise the type to store. A method with two or more parameters matches none, so it does not
// compile as a handler.
template <class Class, class Result>
void ParameterOf(Result (Class::*)());
template <class Class, class Result>
void ParameterOf(Result (Class::*)() const);
template <class Class, class Result, class Parameter>
Stored<Parameter> ParameterOf(Result (Class::*)(Parameter));
template <class Class, class Result, class Parameter>
Stored<Parameter> ParameterOf(Result (Class::*)(Parameter) const);

template <auto Method>
Variant CallHandler(Object& target, const Variant& argument) {
    using Parameter = decltype(ParameterOf(Method));
    auto& self = dynamic_cast<typename MemberTraits<decltype(Method)>::Owner&>(target);
    const auto call = [&]() -> decltype(auto) {
        if constexpr (std::is_void_v<Parameter>) {
            return (self.*Method)();
        } else {
            // An Int 3 reaches a float parameter as 3.0, while a Text gives no value and throws.
            // Null passes as the parameter's zero value if it has one. The value lives only until
            // the call ends, so a method that takes a string_view must copy what it keeps.
            std::optional<Parameter> value = argument.As<Parameter>();
            if (!value)
                throw ArgumentMismatch();
            (self.*Method)(std::move(*value));
        }
    };
    // A method that returns nothing, or something that cannot be copied, gives a Null variant. So
    // does a handler with a parameter, whose result the lambda above drops.
    if constexpr (std::is_copy_constructible_v<std::remove_cvref_t<decltype(call())>>) {
        return Variant(call());
    } else {
        call();
        return {};
    }
}

/// What DESCRIBE talks to. Fields are addressed from an `Object*`, or from the record itself.
class TypeBuilder {
public:
    template <class T>
    void Begin(std::string_view name) {
        type.lineage.push_back(name);
        // Set anew for each class, so the last class to list a field decides. If a base lists two
        // fields, the derived class's first makes mainField 2; if the derived class lists none,
        // the base's 0 stands.
        m_NextFieldIsMain = true;
    }

    template <auto Member>
    void Add(std::string_view name) {
        using Traits = MemberTraits<decltype(Member)>;
        if constexpr (std::is_member_object_pointer_v<decltype(Member)>) {
            AddField(FieldOfType<typename Traits::Type>(), name, [](void* owner) -> void* {
                using Owner = typename Traits::Owner;
                using Root = std::conditional_t<std::is_base_of_v<Object, Owner>, Object, Owner>;
                // The cast back from void* must name the type that the pointer had before it
                // became one; only then does the step to Owner adjust the address rightly.
                return &(static_cast<Owner*>(static_cast<Root*>(owner))->*Member);
            });
        } else if constexpr (std::is_void_v<decltype(ParameterOf(Member))>) {
            type.handlers.push_back({name, std::nullopt, &CallHandler<Member>});
        } else {
            using Parameter = decltype(ParameterOf(Member));
            // Unlike a field's, a parameter's parse is set even for Kind::Other.
            const ValueType parameter{&typeid(Parameter), Variant::KindOf<Parameter>(), &ParseVariant<Parameter>};
            type.handlers.push_back({name, parameter, &CallHandler<Member>});
        }
    }

    TypeInfo type;

private:
    void AddField(Field field, std::string_view name, void* (*address)(void*)) {
        if (std::exchange(m_NextFieldIsMain, false))
            type.mainField = type.fields.size();
        field.name = name;
        field.address = address;
        type.fields.push_back(field);
    }

    bool m_NextFieldIsMain = false;
};

/// What a type's DescribeAttributes talks to, once its DESCRIBE has listed the fields.
class AttributeBuilder {
public:
    explicit AttributeBuilder(TypeInfo& type) : m_Type(type) {}

    /// The attributes of the field that the type itself or a base lists under that name exactly.
    FieldAttributes& operator()(std::string_view fieldName) {
        for (Field& field : m_Type.fields)
            if (field.name == fieldName) {
                // Works on a copy, so what FieldOfType set is kept and other holders of the old
                // attributes see no change. A further call for the same field replaces the object
                // again, so do not hold on to the earlier reference.
                auto attributes =
                    std::make_shared<FieldAttributes>(field.attributes ? *field.attributes : FieldAttributes{});
                field.attributes = attributes;
                return *attributes;
            }
        throw std::logic_error(std::string(m_Type.Name()) + " lists no field " + std::string(fieldName));
    }

    void RequiresFrameworks(std::vector<std::string> frameworks) {
        auto attribute = std::make_shared<XcodeUtils::RequiresFrameworksAttribute>();
        attribute->SetRequiredFrameworks(std::move(frameworks));
        m_Type.requiredFrameworks = std::move(attribute);
    }

private:
    TypeInfo& m_Type;
};

template <class T>
void DescribeAttributesOf(TypeInfo& type) {
    // Name lookup finds an inherited DescribeAttributes too, so a derived type without its own
    // applies its base's to its own copies of the fields.
    if constexpr (requires(AttributeBuilder & builder) { T::DescribeAttributes(builder); }) {
        AttributeBuilder builder(type);
        T::DescribeAttributes(builder);
    }
}

/// An override is either out of reach from here, or a member of some class other than Component.
template <class T>
constexpr TypeInfo::Callbacks CallbacksOf() {
    using Inherited = void (Component::*)();
    // clang-format off
    return {.start = !requires { { &T::Start } -> std::same_as<Inherited>; },
            .fixedUpdate = !requires { { &T::FixedUpdate } -> std::same_as<Inherited>; },
            .update = !requires { { &T::Update } -> std::same_as<Inherited>; },
            .lateUpdate = !requires { { &T::LateUpdate } -> std::same_as<Inherited>; }};
// clang-format on
} // namespace Stonefray

// An abstract type, or one without a default constructor, is registered with create left null,
// which TypeInfo::Create answers by throwing.
template <std::derived_from<Object> T>
void RegisterType() {
    if (TypeInfo::Find(typeid(T)))
        return;
    TypeBuilder builder;
    // The fields must be listed before the attributes, because AttributeBuilder throws for a name
    // that it cannot find.
    T::Describe(builder);
    DescribeAttributesOf<T>(builder.type);
    builder.type.isObject = true;
    if constexpr (std::is_default_constructible_v<T>)
        builder.type.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    if constexpr (std::is_base_of_v<Component, T>) {
        builder.type.callbacks = CallbacksOf<T>();
        builder.type.executionOrder = T::ExecutionOrder;
    }
    TypeInfo::Register(typeid(T), std::move(builder.type));
}

template <class T>
concept Record = requires {
    &T::template DescribeRecord<TypeBuilder>;
};

} // namespace Detail

template <Detail::Record T>
struct Codec<T> {
    static const TypeInfo& Description() {
        static const TypeInfo type = [] {
            Detail::TypeBuilder builder;
            T::DescribeRecord(builder);
            Detail::DescribeAttributesOf<T>(builder.type);
            return builder.type;
        }();
        return type;
    }
    static void Read(T& value, const ContentNode& node, ContentLoader& loader) {
        loader.ReadFields(Description(), &value, node);
    }
    static void Copy(T& to, const T& from, Cloner& cloner) {
        // The const_cast is only for address, which takes a plain void*; copy receives the source
        // as const again.
        for (const Field& field : Description().fields)
            field.copy(field.address(&to), field.address(const_cast<T*>(&from)), cloner);
    }
};

/// Registering a type again does nothing. Register abstract assets too, if a setting refers to them.
template <class... Types>
void RegisterTypes() {
    (Detail::RegisterType<Types>(), ...);
}

} // namespace Stonefray
