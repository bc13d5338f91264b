/*
 * Converts between Int and Float and stores object handles on behalf of Variant's templates.
 */
#include "engine/core/Variant.h"

namespace Stonefray {

std::optional<int> Variant::AsInt() const {
    if (const float* number = std::get_if<float>(&m_Value))
        return TruncateToInt(*number);
    return Convert<int>(std::get_if<int>(&m_Value));
}

std::optional<float> Variant::AsFloat() const {
    if (const int* number = std::get_if<int>(&m_Value))
        return static_cast<float>(*number);
    return Convert<float>(std::get_if<float>(&m_Value));
}

void Variant::SetObject(const Object* object) {
    // A null pointer stores nothing, so a variant under construction stays Null.
    if (object)
        m_Value.emplace<Ref<Object>>(const_cast<Object*>(object));
}

} // namespace Stonefray
