#pragma once

// An animator's parameters and states as properties that data bindings can write.

#include "engine/core/GameObject.h"

namespace Stonefray {

class Animator;

/// For the Validate of a component that steers an animator.
void RequireAnimatorParameter(Lint& lint, const Object& where, const Animator& animator, std::string_view name);
void RequireAnimatorState(Lint& lint, const Object& where, const Animator& animator, std::string_view name);

class AnimatorParameterBinding : public Component {
public:
    void Validate(Lint& lint) const override;

    void SetIntValue(int value);
    void SetBoolValue(bool value);
    void SetFloatValue(float value);

private:
    Stonefray::Animator* Target() const;

    std::string ParameterName;
    /// The one on its object unless set.
    Ref<Stonefray::Animator> Animator;

    DESCRIBE(AnimatorParameterBinding, Component, ParameterName, Animator, SetIntValue, SetBoolValue, SetFloatValue);
};

class AnimatorStateBinding : public Component {
public:
    /// Plays that state of the animator on its object.
    void SetAnimationState(const std::string& state);

    DESCRIBE(AnimatorStateBinding, Component, SetAnimationState);
};

} // namespace Stonefray
