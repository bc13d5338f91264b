#pragma once

#include "engine/core/TypeInfo.h"

#include <bitset>
#include <optional>

namespace Stonefray {

class GameObject;

/// Something that a clip or an authored tween writes, found by a path such as `Lid.rotation.x` or `Glow#Image.Colour`.
/// Numbers, vectors and colours all travel as four floats, so that they can be blended.
class AnimatedProperty {
public:
    using Axes = std::bitset<4>;

    /// A path without its `.x`, and the axes that it means.
    struct Path {
        explicit Path(std::string_view text);

        std::string property;
        Axes axes;
    };

    /// A number (for every axis), a list of numbers or a colour; none for anything else.
    static std::optional<Vector4> ReadBlendable(const ContentNode& value);

    /// Looks at or below `root`, and notes the present value as the one at rest. Throws ContentError, blaming `source`.
    AnimatedProperty(GameObject& root, std::string_view path, const ContentNode& source);

    bool IsBlendable() const;
    /// For an offset from the pose at rest this is the offset that changes nothing.
    Vector4 Rest() const { return m_Rest; }
    /// The axes that are left out keep the value that they have.
    void Write(Vector4 value, Axes axes) const;
    void WriteAuthored(const ContentNode& value) const;
    void WriteRest(Axes axes) const;
    /// Throws ContentError if the value does not fit.
    void Check(const ContentNode& value, Axes axes) const;

private:
    enum class Kind { Described, Position, Rotation, Scale };

    bool BindPose(GameObject& object, std::string_view name);
    bool BindDescribed(Object& target, std::string_view name);
    bool BindOn(GameObject& object, std::string_view type, std::string_view name);
    void WriteDescribed(Vector4 value, Axes axes) const;
    Variant Parse(const ContentNode& value) const;

    Kind m_Kind = Kind::Described;
    Ref<GameObject> m_Object;
    Ref<Object> m_Target;
    Property m_Property;
    Variant m_RestValue;
    Vector4 m_Rest{0};
    /// What offsets are added to, or multiply.
    Vector4 m_Base{0};
    Quaternion m_BaseRotation{1, 0, 0, 0};
};

} // namespace Stonefray
