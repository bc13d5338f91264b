#pragma once

// Small components that each hold or steadily move a position, a rotation or a scale.

#include "engine/ui/RectTransform.h"

namespace Stonefray {

/// Keeps its object at depth 0.
class ForceVerticalCenter final : public Component {
public:
    void Update() override { Owner().SetPosition({Vector2(Owner().Position()), 0}); }

    DESCRIBE(ForceVerticalCenter, Component);
};

/// Holds its object at one point of the nearest canvas, whatever its parents do.
class GlobalPosition final : public Component {
public:
    /// In the canvas's own space.
    Vector3 Position;

    Vector3 WorldPosition() const { return CanvasObject().TransformPoint(Position); }
    void SetWorldPosition(Vector3 world) { Position = CanvasObject().InverseTransformPoint(world); }
    void LateUpdate() override { Owner().SetPosition(WorldPosition()); }

private:
    const GameObject& CanvasObject() const;

    DESCRIBE(GlobalPosition, Component, Position, WorldPosition, SetWorldPosition);
};

class GlobalRotation final : public Component {
public:
    void LateUpdate() override { Owner().SetRotation(FromEuler(Rotation)); }

private:
    Vector3 Rotation;

    DESCRIBE(GlobalRotation, Component, Rotation);
};

/// One number for the scale in the plane, which a binding or an animation can write.
class UniformScale final : public Component {
public:
    void Awake() override { Apply(); }
    void Update() override;

private:
    void Apply();

    float m_Scale = 1;
    float m_PrevScale = 0;

    DESCRIBE(UniformScale, Component, m_Scale);
};

class UIComponentRotate final : public Component {
public:
    void Update() override;

private:
    /// Degrees a second, anticlockwise.
    float m_RotationSpeed = 0;

    DESCRIBE(UIComponentRotate, Component, m_RotationSpeed);
};

/// Rolls a rectangle upward like film credits, again and again.
class AutoScroll final : public Component {
public:
    void Update() override;

private:
    Ref<RectTransform> m_Target;
    float m_ScrollSpeed = 0;
    float m_StartDelay = 0;
    /// Anchored heights: past the end it starts again.
    float m_WrapStart = 0, m_EndPos = 0;

    DESCRIBE(AutoScroll, Component, m_Target, m_ScrollSpeed, m_StartDelay, m_WrapStart, m_EndPos);
};

/// Makes the camera on its object see the overlay's world, where a unit is a pixel, less the leftmost tenth.
class CameraTrackBounds final : public Component {
public:
    void LateUpdate() override;

    DESCRIBE(CameraTrackBounds, Component);
};

} // namespace Stonefray
