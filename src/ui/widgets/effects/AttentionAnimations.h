#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

/// Wobbles its object for as long as it is enabled.
class RotationShakeAnim final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Quaternion m_originalRot{1, 0, 0, 0};

    DESCRIBE(RotationShakeAnim, Component);
};

/// Punches the scale of the children of some objects, one after another.
class ScalePunchChildren final : public Component {
public:
    void TriggerScalePunch();
    void Update() override;

private:
    std::vector<Ref<GameObject>> Roots;
    float Amount = 0.1f;
    float Duration = 0.25f;
    float DelayBetweenItems = 0;
    /// An animation sets this to ask for a punch.
    bool Trigger = false;

    DESCRIBE(ScalePunchChildren, Component, Roots, Amount, Duration, DelayBetweenItems, Trigger, TriggerScalePunch);
};

} // namespace Stonefray
