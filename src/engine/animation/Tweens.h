#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Math.h"

#include <string_view>

namespace Stonefray {
class GameObject;
}

/// Makes tweens, and finds them again by their target. They run on game time, even while the target is inactive.
namespace Stonefray::Tweens {

Tween& Create(const Object& target, float duration, Tween::Begin begin);
TweenSequence& Sequence(const Object& target);

/// Passes `set` the values between two numbers, vectors or colours. It may capture `target`, which it never outlives.
template <class T, class Setter>
Tween& Value(const Object& target, T from, T to, float duration, Setter set) {
    return Create(target, duration,
                  [=]() -> Tween::Apply { return [=](float progress) { set(LerpUnclamped(from, to, progress)); }; });
}

/// Calls back after a time, unless the target is destroyed first.
Tween& Delay(const Object& target, float seconds, Callback<> callback);

Tween& Scale(GameObject& target, Vector3 to, float duration);
Tween& Move(GameObject& target, Vector3 toWorld, float duration);
Tween& LocalMove(GameObject& target, Vector3 to, float duration);
/// Turns about the vertical axis only, until it faces a point of the world.
Tween& TurnTowards(GameObject& target, Vector3 point, float duration);
/// Moves through points of the world in straight lines, starting from where it is. Each is reported as it is reached.
Tween& Path(GameObject& target, std::vector<Vector3> points, float duration, Callback<int> onWaypoint = {});
/// Swings about the present value and returns to it. `vibrato` is in swings a second.
Tween& PunchScale(GameObject& target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween& PunchRotation(GameObject& target, Vector3 degrees, float duration, int vibrato = 10, float elasticity = 1);

// These act on the tweens of a target that have an id, or on all of them if it is empty. The target of an authored
// tween is the object that its TweenAnimation is on.
std::vector<Tween*> Of(const Object& target, std::string_view id = {});
bool IsPlaying(const Object& target, std::string_view id = {});
void Play(const Object& target, std::string_view id = {});
void Pause(const Object& target, std::string_view id = {});
void Rewind(const Object& target, std::string_view id = {});
void Restart(const Object& target, std::string_view id = {});
/// Stops them where they are.
void Kill(const Object& target, std::string_view id = {});
/// Takes those that are playing to their end, and reports it.
void Complete(const Object& target, std::string_view id = {});

/// For the engine's main loop.
void AdvanceAll();

} // namespace Stonefray::Tweens
