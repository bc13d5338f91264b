#pragma once

// What a description (see Describe.h) becomes at run time.

#include "engine/core/Variant.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Stonefray {

class Cloner;
class ContentLoader;
struct FieldAttributes;

namespace XcodeUtils {
class RequiresFrameworksAttribute;
} // namespace XcodeUtils

/// The type of a field or of a handler's parameter.
struct ValueType {
    const std::type_info* id;
    Variant::Kind kind;
    /// Reads a value as content writes it. None for a type that no Variant can carry.
    Variant (*parse)(const ContentNode& node, ContentLoader& loader);
};

struct Field {
    std::string_view name;
    ValueType type;
    void* (*address)(void* owner);
    void (*read)(void* value, const ContentNode& node, ContentLoader& loader);
    void (*copy)(void* to, const void* from, Cloner& cloner);
    /// Both are none unless the type is one of Variant's own kinds.
    Variant (*get)(const void* value);
    bool (*set)(void* value, const Variant& variant);
    /// None unless the field is itself an Object, as the values of a data source are.
    Object* (*asObject)(void* value);
    /// The numbers that a range check looks at: a number's own, or both ends of a range. None for other types.
    std::vector<double> (*numbers)(const void* value);
    bool isEnum;
    /// What the type says of the field for the tools that read content (FieldAttributes.h); none if nothing.
    std::shared_ptr<const FieldAttributes> attributes;
};

struct Handler {
    std::string_view name;
    std::optional<ValueType> parameter;
    /// Throws if the argument does not fit the parameter. A handler without a parameter ignores it.
    Variant (*call)(Object& target, const Variant& argument);
};

/// A value that bindings and animations reach by name. Look it up once and keep it.
class Property {
public:
    bool CanWrite() const { return m_Setter || (m_Field && m_Field->set); }
    bool CanRead() const { return m_Getter || (m_Field && m_Field->get); }
    /// Only for a property that can be written.
    const ValueType& Type() const { return m_Setter ? *m_Setter->parameter : m_Field->type; }

    /// Null if it cannot be read.
    Variant Get(Object& target) const;
    /// False, with the target unchanged, if the value does not fit.
    bool Set(Object& target, const Variant& value) const;

private:
    friend class TypeInfo;

    const Field* m_Field = nullptr;
    const Handler* m_Setter = nullptr;
    const Handler* m_Getter = nullptr;
};

/// Thrown by a handler that is given an argument of the wrong kind.
struct ArgumentMismatch : std::invalid_argument {
    ArgumentMismatch() : std::invalid_argument("A handler was called with an argument of the wrong kind") {}
};

class TypeInfo {
public:
    /// Which of the engine's calls a component overrides; it costs nothing in the others.
    struct Callbacks {
        bool start = false, fixedUpdate = false, update = false, lateUpdate = false;
    };

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& id);
    /// Throws if the type is not registered.
    static const TypeInfo& Of(const std::type_info& id);
    static std::vector<const TypeInfo*> All();
    static void Register(const std::type_info& id, TypeInfo type);

    std::string_view Name() const { return lineage.back(); }
    /// Whether this is the named type or derives from it.
    bool IsA(std::string_view typeName) const;
    /// Throws for an abstract type.
    std::unique_ptr<Object> Create() const;

    /// "Colour" and "colour" both find `m_Colour`.
    const Field* FindField(std::string_view name) const;
    const Handler* FindHandler(std::string_view name) const;
    std::optional<Property> FindProperty(std::string_view name) const;

    /// The names of the described bases, then this type's own.
    std::vector<std::string_view> lineage;
    /// Inherited members come first.
    std::vector<Field> fields;
    std::vector<Handler> handlers;
    /// The field that content means by a value without a field's name: the first that the nearest class lists.
    size_t mainField = 0;
    std::unique_ptr<Object> (*create)() = nullptr;
    Callbacks callbacks;
    int executionOrder = 0;
    /// Counts the registered types from 0.
    size_t index = 0;
    /// An Object's rather than a plain record's, which settings hold by value.
    bool isObject = false;
    /// With its namespaces and the classes that it is declared in.
    std::string qualifiedName;
    /// None unless its plug-in needs frameworks in a phone's build.
    std::shared_ptr<const XcodeUtils::RequiresFrameworksAttribute> requiredFrameworks;
};

} // namespace Stonefray
