#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/TypeInfo.h"
#include "foundation/JsonSerializer.h"

#include <random>

namespace Stonefray {

namespace Utils {

/// A comparison that content chooses.
enum class Operator { None, EqualTo, NotEqualTo, LessThan, LessThanOrEqualTo, GreaterThan, GreaterThanOrEqualTo };
DESCRIBE_ENUM(Operator, None, EqualTo, NotEqualTo, LessThan, LessThanOrEqualTo, GreaterThan, GreaterThanOrEqualTo);

/// No comparison always holds.
template <class T>
bool PerformOperation(Operator op, const T& input, const T& value) {
    switch (op) {
    case Operator::None: return true;
    case Operator::EqualTo: return input == value;
    case Operator::NotEqualTo: return input != value;
    case Operator::LessThan: return input < value;
    case Operator::LessThanOrEqualTo: return input <= value;
    case Operator::GreaterThan: return input > value;
    case Operator::GreaterThanOrEqualTo: return input >= value;
    }
    return false;
}

Vector3 RandomOnUnitSphere(std::mt19937& generator);
Vector2 RandomOnUnitCircle();
Vector2 CoordinatesOnUnitCircle(float degrees);

/// Sets it on the first animator at or below the object, if there is one.
void SetBoolParamOnAnimatorInHierarchy(const GameObject* object, int paramId, bool value);

/// The integers listed under a name in the backend's data.
std::vector<int> GetIntListOrEmpty(const Json& data, std::string_view name);

/// The count kept under a key, or the default where none is.
template <class T>
int GetIntFromDictionary(const OrderedMap<T, int>& dictionary, const T& key, int defaultValue) {
    const int* value = dictionary.Find(key);
    return value ? *value : defaultValue;
}

/// The registered types that derive from the named one, directly or not, and are no template's. A type declared
/// inside another registered type counts only `includeNested`. None, rather than an empty list, if there is no such
/// type.
std::optional<std::vector<const TypeInfo*>> GetTypesInheritedFrom(std::string_view baseName, bool includeNested);

/// Takes only the name from a description: the last that it begins is the type's own, after its bases'.
struct DescribedName {
    std::string_view name;

    template <class>
    void Begin(std::string_view typeName) {
        name = typeName;
    }
    template <auto>
    void Add(std::string_view) {}
};

/// Also for a base that is not registered itself, such as Component.
template <class T>
std::optional<std::vector<const TypeInfo*>> GetTypesInheritedFrom(bool includeNested) {
    DescribedName described;
    T::Describe(described);
    return GetTypesInheritedFrom(described.name, includeNested);
}

/// Walks up from an object and stops at the first T1 or T2; on one object a T1 wins. At most one of the pair is set.
template <class T1, class T2>
std::pair<T1*, T2*> GetFirstComponentOfAnyInParent(const GameObject* object) {
    for (; object; object = object->Parent()) {
        if (T1* first = object->GetComponent<T1>())
            return {first, nullptr};
        if (T2* second = object->GetComponent<T2>())
            return {nullptr, second};
    }
    return {};
}

/// Plain records as the backend's request data: a record becomes an object of its fields by name, in the order that
/// it declares them. A field that is a list becomes a list and one that is a map an object, each element converted in
/// turn; any other field keeps its value, an empty one as null.
namespace GSUtils {

template <class T, class J = Json>
J ToGSData(const T& data);

template <class T, class J = Json>
J ListToGSData(const T& list) {
    J entries = J::array();
    for (const auto& element : list)
        entries.push_back(ToGSData<std::decay_t<decltype(element)>, J>(element));
    return entries;
}

/// Keys as text, numbers in decimal.
template <class T, class J = Json>
J DictToGSData(const T& dictionary) {
    J entries = J::object();
    for (const auto& [key, value] : dictionary) {
        J converted = ToGSData<std::decay_t<decltype(value)>, J>(value);
        if constexpr (requires { std::to_string(key); })
            entries[std::to_string(key)] = std::move(converted);
        else
            entries[key] = std::move(converted);
    }
    return entries;
}

template <class T, class J>
J ToGSData(const T& data) {
    if constexpr (JsonRecord<T>) {
        J entries = J::object();
        std::string_view keys = T::JsonKeys;
        const auto addField = [&](const auto& field) {
            using Field = std::decay_t<decltype(field)>;
            const std::string key(Detail::TakeJsonKey(keys));
            if constexpr (requires { field.Keys(); })
                entries[key] = DictToGSData<Field, J>(field);
            else if constexpr (!std::is_same_v<Field, std::string> && !std::is_same_v<Field, J> &&
                               std::ranges::range<Field>)
                entries[key] = ListToGSData<Field, J>(field);
            else
                entries[key] = JsonSerializer::Write<Field, J>(field);
        };
        std::apply([&](const auto&... fields) { (addField(fields), ...); }, data.JsonFields());
        return entries;
    } else {
        return JsonSerializer::Write<T, J>(data);
    }
}

} // namespace GSUtils

} // namespace Utils

namespace EnumUtils {

template <DescribedEnum T>
std::vector<T> GetValues() {
    std::vector<T> values;
    for (const auto& entry : EnumEntries(T{}))
        values.push_back(entry.value);
    return values;
}

} // namespace EnumUtils

} // namespace Stonefray
