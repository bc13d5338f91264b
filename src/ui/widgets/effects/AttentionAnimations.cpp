#include "ui/widgets/effects/AttentionAnimations.h"

#include "engine/animation/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Stonefray {
namespace {

/// In degrees.
constexpr Vector3 Strength{0, 0, 1};

} // namespace

void RotationShakeAnim::OnEnable() {
    m_originalRot = Owner().Rotation();
    // Each has its own period, so that a row of them does not shake in step.
    Tweens::PunchRotation(Owner(), Strength, Random::Range(0.4f, 0.5f)).SetLoops(Tween::Forever);
}

void RotationShakeAnim::OnDisable() {
    Tweens::Kill(Owner());
    Owner().SetRotation(m_originalRot);
}

void ScalePunchChildren::TriggerScalePunch() {
    float delay = 0;
    for (const GameObject* root : Roots)
        for (int i = 0; root && i < root->ChildCount(); ++i, delay += DelayBetweenItems) {
            GameObject& child = root->Child(i);
            Tweens::Rewind(child);
            Tweens::Kill(child);
            Tweens::PunchScale(child, Vector3(Amount), Duration).SetDelay(delay);
        }
}

void ScalePunchChildren::Update() {
    if (std::exchange(Trigger, false))
        TriggerScalePunch();
}

} // namespace Stonefray
