#pragma once

// Registration, which compiles descriptions. Include this only where types are registered, together with the
// definition of every type that their settings refer to:
//
//     void RegisterAudioTypes() { RegisterTypes<AudioManager, MusicPlayer, SoundCue>(); }

#include "engine/core/Codec.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"

namespace Stonefray {
namespace Detail {

/// How a parameter is kept while it waits in a Variant.
template <class Parameter, class Plain = std::remove_cvref_t<Parameter>>
using Stored = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;

template <class T>
Variant ParseVariant(const ContentNode& node, ContentLoader& loader) {
    if constexpr (std::is_pointer_v<T>)
        return ParseValue<Ref<std::remove_cv_t<std::remove_pointer_t<T>>>>(node, loader);
    else
        return ParseValue<T>(node, loader);
}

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
            std::optional<T> converted = variant.As<T>();
            if (converted)
                *static_cast<T*>(value) = std::move(*converted);
            return converted.has_value();
        };
    }
    if constexpr (std::is_base_of_v<Object, T>)
        field.asObject = [](void* value) -> Object* { return static_cast<T*>(value); };
    return field;
}

template <class Member>
struct MemberTraits;
template <class Class, class T>
struct MemberTraits<T Class::*> {
    using Owner = Class;
    using Type = T;
};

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
            std::optional<Parameter> value = argument.As<Parameter>();
            if (!value)
                throw ArgumentMismatch();
            (self.*Method)(std::move(*value));
        }
    };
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
        m_NextFieldIsMain = true;
    }

    template <auto Member>
    void Add(std::string_view name) {
        using Traits = MemberTraits<decltype(Member)>;
        if constexpr (std::is_member_object_pointer_v<decltype(Member)>) {
            AddField(FieldOfType<typename Traits::Type>(), name, [](void* owner) -> void* {
                using Owner = typename Traits::Owner;
                using Root = std::conditional_t<std::is_base_of_v<Object, Owner>, Object, Owner>;
                return &(static_cast<Owner*>(static_cast<Root*>(owner))->*Member);
            });
        } else if constexpr (std::is_void_v<decltype(ParameterOf(Member))>) {
            type.handlers.push_back({name, std::nullopt, &CallHandler<Member>});
        } else {
            using Parameter = decltype(ParameterOf(Member));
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

template <std::derived_from<Object> T>
void RegisterType() {
    if (TypeInfo::Find(typeid(T)))
        return;
    TypeBuilder builder;
    T::Describe(builder);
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
            return builder.type;
        }();
        return type;
    }
    static void Read(T& value, const ContentNode& node, ContentLoader& loader) {
        loader.ReadFields(Description(), &value, node);
    }
    static void Copy(T& to, const T& from, Cloner& cloner) {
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
