#include "ui/widgets/AnimatorBindings.h"

#include "engine/animation/Animator.h"
#include "engine/core/Lint.h"

namespace Stonefray {

void RequireAnimatorParameter(Lint& lint, const Object& where, const Animator& animator, std::string_view name) {
    if (!animator.HasParameter(name))
        lint.Error(where, fmt::format("the animator has no parameter '{}'", name));
}

void RequireAnimatorState(Lint& lint, const Object& where, const Animator& animator, std::string_view name) {
    if (!animator.HasState(name))
        lint.Error(where, fmt::format("the animator has no state '{}'", name));
}

Animator* AnimatorParameterBinding::Target() const {
    return Animator ? Animator.Get() : GetComponent<Stonefray::Animator>();
}

void AnimatorParameterBinding::SetIntValue(int value) {
    if (auto* animator = Target())
        animator->SetInteger(ParameterName, value);
}

void AnimatorParameterBinding::SetBoolValue(bool value) {
    if (auto* animator = Target())
        animator->SetBool(ParameterName, value);
}

void AnimatorParameterBinding::SetFloatValue(float value) {
    if (auto* animator = Target())
        animator->SetFloat(ParameterName, value);
}

void AnimatorParameterBinding::Validate(Lint& lint) const {
    if (const auto* animator = Target())
        RequireAnimatorParameter(lint, *this, *animator, ParameterName);
    else
        lint.Error(*this, "there is no Animator");
}

void AnimatorStateBinding::SetAnimationState(const std::string& state) {
    // A text that has yet to be written arrives empty.
    if (auto* animator = GetComponent<Animator>(); animator && !state.empty())
        animator->Play(state);
}

} // namespace Stonefray
