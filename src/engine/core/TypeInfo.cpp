/*
 * Keeps the registry of described types and answers lookups by name, by type and by member.
 * Register fills two maps: byId owns each TypeInfo and byName points into it, so the pointers that
 * Find, Of and All hand out stay put. An Object looks up its own description through Of and keeps
 * it. FindProperty joins a field with its setter and getter handlers, and the Property then reads
 * and writes through these, preferring a handler to the raw field.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/Describe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cxxabi.h>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace Stonefray {
namespace {

struct Registry {
    std::unordered_map<std::type_index, TypeInfo> byId;
    std::map<std::string_view, const TypeInfo*> byName;
};

// Built on first use, so types can register even while other static objects are still being
// initialised.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// The demangled text comes from malloc, hence std::free; if demangling fails, the raw name serves.
std::string ReadableName(const std::type_info& id) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : id.name();
}

std::string_view WithoutPrefix(std::string_view name) {
    return name.starts_with("m_") ? name.substr(2) : name;
}

/// Searches from the end, so that a derived class's member hides its base's.
template <class Member>
const Member* FindLast(const std::vector<Member>& members, auto matches) {
    const auto found = std::find_if(members.rbegin(), members.rend(), matches);
    return found == members.rend() ? nullptr : &*found;
}

} // namespace

bool NamesMatch(std::string_view a, std::string_view b) {
    // Yields the next letter in lower case, skipping underscores and hyphens, or 0 at the end. So
    // "font-size", "Font_Size" and "fontSize" match one another.
    const auto next = [](std::string_view& name) {
        while (name.starts_with('_') || name.starts_with('-'))
            name.remove_prefix(1);
        if (name.empty())
            return 0;
        const int letter = std::tolower(static_cast<unsigned char>(name.front()));
        name.remove_prefix(1);
        return letter;
    };
    for (;;) {
        const int letter = next(a);
        if (letter != next(b))
            return false;
        if (letter == 0)
            return true;
    }
}

const TypeInfo& Object::TypeDescription() const {
    if (!m_TypeDescription)
        m_TypeDescription = &TypeInfo::Of(typeid(*this));
    return *m_TypeDescription;
}

Variant Property::Get(Object& target) const {
    if (m_Getter)
        return m_Getter->call(target, {});
    return CanRead() ? m_Field->get(m_Field->address(&target)) : Variant();
}

bool Property::Set(Object& target, const Variant& value) const {
    // A setter takes precedence, and OnFieldWritten then is not called from here: it follows only
    // a direct write. An ArgumentMismatch becomes false, while other exceptions pass through.
    if (m_Setter) {
        try {
            m_Setter->call(target, value);
            return true;
        } catch (const ArgumentMismatch&) {
            return false;
        }
    }
    if (!CanWrite() || !m_Field->set(m_Field->address(&target), value))
        return false;
    target.OnFieldWritten();
    return true;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& id) {
    const auto found = TheRegistry().byId.find(id);
    return found == TheRegistry().byId.end() ? nullptr : &found->second;
}

const TypeInfo& TypeInfo::Of(const std::type_info& id) {
    if (const TypeInfo* type = Find(id))
        return *type;
    throw std::logic_error(fmt::format("{} is not a registered type", ReadableName(id)));
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : TheRegistry().byName)
        types.push_back(type);
    return types;
}

void TypeInfo::Register(const std::type_info& id, TypeInfo type) {
    Registry& registry = TheRegistry();
    // A class that merely inherits its base's Describe ends its lineage with the base's name, so
    // it fails here once the base is registered.
    if (type.lineage.empty() || registry.byName.contains(type.Name()))
        throw std::logic_error(fmt::format("{} lacks a DESCRIBE of its own, or its name is taken", ReadableName(id)));
    // Taken before the insertion below, so the first type gets 0.
    type.index = registry.byId.size();
    type.qualifiedName = ReadableName(id);
    // An unordered_map does not move its elements when it grows, so byName may keep this address.
    const TypeInfo& stored = registry.byId[id] = std::move(type);
    registry.byName[stored.Name()] = &stored;
}

bool TypeInfo::IsA(std::string_view typeName) const {
    return std::ranges::find(lineage, typeName) != lineage.end();
}

std::unique_ptr<Object> TypeInfo::Create() const {
    if (!create)
        throw std::logic_error(fmt::format("{} is abstract or has no default constructor", Name()));
    std::unique_ptr<Object> object = create();
    // Replaces whatever a TypeDescription call from a constructor cached, since typeid there names
    // only the class under construction.
    object->m_TypeDescription = this;
    return object;
}

const Field* TypeInfo::FindField(std::string_view name) const {
    // An exact name wins over a loose match, even one in a more derived class.
    if (const Field* exact = FindLast(fields, [&](const Field& field) { return field.name == name; }))
        return exact;
    return FindLast(fields,
                    [&](const Field& field) { return NamesMatch(WithoutPrefix(field.name), WithoutPrefix(name)); });
}

const Handler* TypeInfo::FindHandler(std::string_view name) const {
    return FindLast(handlers, [&](const Handler& handler) { return handler.name == name; });
}

std::optional<Property> TypeInfo::FindProperty(std::string_view name) const {
    const auto accessor = [&](std::string_view prefix, bool takesValue) {
        return FindLast(handlers, [&](const Handler& handler) {
            return handler.parameter.has_value() == takesValue && handler.name.starts_with(prefix) &&
                   NamesMatch(handler.name.substr(prefix.size()), WithoutPrefix(name));
        });
    };
    Property property;
    // For "colour" this can join the field m_Colour, a handler SetColour that takes a value and a
    // GetColour that takes none. Failing GetColour, a handler named just Colour serves as the
    // getter.
    property.m_Field = FindField(name);
    property.m_Setter = accessor("Set", true);
    property.m_Getter = accessor("Get", false);
    if (!property.m_Getter)
        property.m_Getter = accessor("", false);
    if (!property.m_Field && !property.m_Setter && !property.m_Getter)
        return std::nullopt;
    return property;
}

} // namespace Stonefray
