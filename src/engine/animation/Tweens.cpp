/*
 * Owns the tweens, makes the common kinds and advances them. The makers put a tween into the store
 * and return a reference to it; most read the target's starting value in the Begin function, when
 * the tween first moves. The functions that take a target and an id act on what Of finds.
 * AdvanceAll moves the playing tweens by one frame and is the one place that removes dead ones, so
 * killing a tween doesn't free it at once.
 */
#include "engine/animation/Tweens.h"

#include "engine/core/EngineLocal.h"
#include "engine/core/GameObject.h"

namespace Stonefray::Tweens {
namespace {

struct Store {
    // Held by pointer, so references to tweens stay valid when a callback adds more and the vector
    // grows.
    std::vector<std::unique_ptr<Tween>> tweens;
};

template <class T>
T& Keep(std::unique_ptr<T> tween) {
    return static_cast<T&>(*EngineLocal<Store>().tweens.emplace_back(std::move(tween)));
}

// A tween whose target is gone counts as dead even if nothing killed it.
bool IsAlive(const Tween& tween) {
    return !tween.IsDestroyed() && tween.Target();
}

using Getter = Vector3 (GameObject::*)() const;
using Setter = void (GameObject::*)(Vector3);

Tween& Towards(GameObject& target, Getter get, Setter set, Vector3 to, float duration) {
    return Create(target, duration, [=, &target]() -> Tween::Apply {
        // At a progress of exactly 1 the value is `to` itself, since interpolating could miss it
        // by a rounding error. The target is held by reference; Tween::Show looks at its own Ref
        // first and doesn't call this once the target is destroyed.
        return [=, &target, from = (target.*get)()](float progress) {
            (target.*set)(progress == 1 ? to : LerpUnclamped(from, to, progress));
        };
    });
}

Tween& Punch(GameObject& target, Getter get, Setter set, Vector3 punch, float duration, int vibrato, float elasticity) {
    // Rounded down: a vibrato of 10 over 0.25 seconds gives 2 swings. PunchSwing raises anything
    // lower to 2.
    const int swings = TruncateToInt(static_cast<float>(vibrato) * duration);
    const auto begin = [=, &target]() -> Tween::Apply {
        return [=, &target, rest = (target.*get)()](float time) {
            (target.*set)(rest + punch * PunchSwing(time, swings, elasticity));
        };
    };
    // PunchSwing has its own pacing, which the default OutQuad would distort.
    return Create(target, duration, begin).SetEase(Ease::Linear);
}

/// Walks a line of points at an even pace.
class PathWalker {
public:
    // The time of a key is the distance walked to reach it, counted from where the target stands
    // now. From (0, 0, 0) by way of (3, 0, 0) to (3, 4, 0) the keys are at 0, 3 and 7.
    PathWalker(GameObject& target, const std::vector<Vector3>& points, Callback<int> onWaypoint)
        : m_Target(&target), m_Keys{{0, target.Position()}}, m_OnWaypoint(std::move(onWaypoint)) {
        for (const Vector3& point : points)
            m_Keys.push_back({m_Keys.back().time + glm::distance(m_Keys.back().value, point), point});
    }

    void operator()(float progress) {
        // With those keys, a progress of 0.5 is a distance of 3.5, which puts the target at (3,
        // 0.5, 0) and reports waypoint 0.
        const float distance = progress * m_Keys.back().time;
        m_Target->SetPosition(EvaluateKeys(m_Keys, distance));
        // A loop, since one frame may pass several points. Waypoints are numbered without the
        // starting position, so 0 is the first point given. The count never goes back, so a walker
        // reports each point once even if its tween loops or is rewound.
        while (m_Reached + 1 < std::ssize(m_Keys) && m_Keys[m_Reached + 1].time <= distance)
            m_OnWaypoint(m_Reached++);
    }

private:
    struct Key {
        float time;
        Vector3 value;
        // EvaluateKeys needs this member; linear keeps the pace even between points.
        Ease ease = Ease::Linear;
    };

    Ref<GameObject> m_Target;
    std::vector<Key> m_Keys;
    Callback<int> m_OnWaypoint;
    int m_Reached = 0;
};

} // namespace

Tween& Create(const Object& target, float duration, Tween::Begin begin) {
    return Keep(std::make_unique<Tween>(target, duration, std::move(begin)));
}

TweenSequence& Sequence(const Object& target) {
    return Keep(std::make_unique<TweenSequence>(target));
}

Tween& Delay(const Object& target, float seconds, Callback<> callback) {
    // A tween that changes nothing and lasts `seconds`. If it is killed or its target destroyed
    // before then, the callback is not called.
    return Value(target, 0.0f, 0.0f, seconds, [](float) {}).OnComplete(std::move(callback));
}

Tween& Scale(GameObject& target, Vector3 to, float duration) {
    return Towards(target, &GameObject::LocalScale, &GameObject::SetLocalScale, to, duration);
}

Tween& Move(GameObject& target, Vector3 toWorld, float duration) {
    return Towards(target, &GameObject::Position, &GameObject::SetPosition, toWorld, duration);
}

Tween& LocalMove(GameObject& target, Vector3 to, float duration) {
    return Towards(target, &GameObject::LocalPosition, &GameObject::SetLocalPosition, to, duration);
}

Tween& TurnTowards(GameObject& target, Vector3 point, float duration) {
    return Create(target, duration, [point, &target]() -> Tween::Apply {
        // Height is dropped, so the target turns only towards the point's place on the level. A
        // point straight above or below gives no direction, and the rotation then stays as it is.
        const Vector3 direction = Normalised((point - target.Position()) * Vector3(1, 0, 1));
        const Quaternion from = target.Rotation();
        const Quaternion to = direction == Vector3(0) ? from : LookRotation(direction);
        return [=, &target](float progress) { target.SetRotation(glm::slerp(from, to, progress)); };
    });
}

Tween& Path(GameObject& target, std::vector<Vector3> points, float duration, Callback<int> onWaypoint) {
    // The walker is made when the tween first moves, so the path starts from the target's position
    // at that moment.
    return Create(target, duration, [=, &target]() -> Tween::Apply { return PathWalker(target, points, onWaypoint); });
}

Tween& PunchScale(GameObject& target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(target, &GameObject::LocalScale, &GameObject::SetLocalScale, punch, duration, vibrato, elasticity);
}

Tween& PunchRotation(GameObject& target, Vector3 degrees, float duration, int vibrato, float elasticity) {
    return Punch(target, &GameObject::LocalEuler, &GameObject::SetLocalEuler, degrees, duration, vibrato, elasticity);
}

// Gives the tweens in the order they were made, which Rewind relies on. Steps of a sequence are
// left out, since moving them separately would upset the sequence. The result is a list of its
// own, so callbacks may create tweens while a caller walks through it.
std::vector<Tween*> Of(const Object& target, std::string_view id) {
    std::vector<Tween*> found;
    for (const auto& tween : EngineLocal<Store>().tweens)
        if (tween->Target() == &target && IsAlive(*tween) && !tween->IsInSequence() &&
            (id.empty() || tween->Id() == id))
            found.push_back(tween.get());
    return found;
}

bool IsPlaying(const Object& target, std::string_view id) {
    return std::ranges::any_of(Of(target, id), &Tween::IsPlaying);
}

void Play(const Object& target, std::string_view id) {
    std::ranges::for_each(Of(target, id), &Tween::Play);
}

void Pause(const Object& target, std::string_view id) {
    std::ranges::for_each(Of(target, id), &Tween::Pause);
}

void Rewind(const Object& target, std::string_view id) {
    // Newest first, so that of several tweens of one property the earliest leaves its start.
    const std::vector<Tween*> tweens = Of(target, id);
    std::for_each(tweens.rbegin(), tweens.rend(), std::mem_fn(&Tween::Rewind));
}

void Restart(const Object& target, std::string_view id) {
    // Everything is rewound before anything plays, which keeps the newest-first order for the
    // starting values. PlayForward then also turns round tweens that were going backwards.
    Rewind(target, id);
    std::ranges::for_each(Of(target, id), &Tween::PlayForward);
}

void Kill(const Object& target, std::string_view id) {
    for (Tween* tween : Of(target, id))
        tween->Kill();
}

void Complete(const Object& target, std::string_view id) {
    // Paused tweens are left as they are. Kill(true) also stops an endless tween, which Complete
    // alone would leave running.
    for (Tween* tween : Of(target, id))
        if (tween->IsPlaying())
            tween->Kill(true);
}

void AdvanceAll() {
    auto& tweens = EngineLocal<Store>().tweens;
    // By index, since callbacks make more; those begin with the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween& tween = *tweens[i];
        // A tween whose step fails is killed, so it doesn't fail again every frame.
        if (tween.IsPlaying() && IsAlive(tween) && !Guarded([&] { tween.Advance(Time::Delta()); }))
            tween.Kill();
    }
    // Done after the loop, as erasing within it would shift the indices. A sequence removed here
    // kills its steps as it is destroyed, so some of those may stay in the store until the next
    // call.
    std::erase_if(tweens, [](const auto& tween) { return !IsAlive(*tween); });
}

} // namespace Stonefray::Tweens
