#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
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

/// The registered types that derive from the named one.
std::vector<const TypeInfo*> GetTypesInheritedFrom(std::string_view baseName);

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

/// Plain records as the backend's request data: a record becomes an object of its fields by name, a list a list and a
/// map an object, each element converted in turn.
namespace GSUtils {
template <class T>
Json ToGSData(const T& data) {
    return JsonSerializer::Write(data);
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
