/*
 * Holds loosely related helpers: random directions, an animator switch, reading integers out of
 * JSON and a search of the type registry. The random directions share one conversion from an angle
 * in degrees to a point on the unit circle. The search starts from the whole registry and erases
 * what does not qualify.
 */
#include "foundation/Utils.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "foundation/JsonSerializer.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Stonefray {

Vector3 Utils::RandomOnUnitSphere(std::mt19937& generator) {
    // Each call takes one 32-bit output. The angle is drawn before the height; swapping them would
    // change the result for a given seed.
    const auto draw = [&] { return static_cast<float>(std::generate_canonical<double, 32>(generator)); };
    const Vector2 around = CoordinatesOnUnitCircle(draw() * 360);
    // A height drawn evenly between 1 and -1 spreads the points evenly over the sphere, where an
    // evenly drawn polar angle would crowd them at the poles. A draw of 0.5 gives height 0, the
    // equator.
    const float fromPole = std::acos(1 - 2 * draw());
    return {around * std::sin(fromPole), std::cos(fromPole)};
}

Vector2 Utils::RandomOnUnitCircle() {
    return CoordinatesOnUnitCircle(Random::Range(0.0f, 360.0f));
}

Vector2 Utils::CoordinatesOnUnitCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

void Utils::SetBoolParamOnAnimatorInHierarchy(const GameObject* object, int paramId, bool value) {
    if (Animator* animator = object ? object->GetComponentInChildren<Animator>() : nullptr)
        animator->SetBool(paramId, value);
}

std::vector<int> Utils::GetIntListOrEmpty(const Json& data, std::string_view name) {
    const auto list = data.find(name);
    return list == data.end() ? std::vector<int>() : JsonSerializer::ReadOrDefault<std::vector<int>>(*list);
}

std::optional<std::vector<const TypeInfo*>> Utils::GetTypesInheritedFrom(std::string_view baseName,
                                                                         bool includeNested) {
    std::vector<const TypeInfo*> types = TypeInfo::All();
    // Filled before anything is erased, since an enclosing type may itself be dropped below.
    std::set<std::string_view> registered;
    for (const TypeInfo* type : types)
        registered.insert(type->qualifiedName);
    const auto isNested = [&](const TypeInfo* type) {
        // For "A::B" the scope is "A". A scope that is only a namespace is not registered and so
        // does not count.
        const size_t scope = type->qualifiedName.rfind("::");
        return scope != std::string::npos &&
               registered.contains(std::string_view(type->qualifiedName).substr(0, scope));
    };
    std::erase_if(types, [&](const TypeInfo* type) {
        return !type->IsA(baseName) || type->Name() == baseName || type->qualifiedName.find('<') != std::string::npos ||
               (!includeNested && isNested(type));
    });
    if (types.empty())
        return std::nullopt;
    return types;
}

} // namespace Stonefray
