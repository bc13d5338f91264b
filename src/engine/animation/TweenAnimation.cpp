/*
 * Turns steps written in content into tweens that are built once, kept for good and replayed by
 * id. Build creates them paused, with Bind supplying the function that writes the property. The
 * playing methods go through ForEachId to the functions in Tweens, which look tweens up by object
 * and id and so also reach others made for this object under the same id.
 */
#include "engine/animation/TweenAnimation.h"

#include "engine/animation/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lint.h"

namespace Stonefray {

void TweenAnimation::OnEnable() {
    for (const std::string& id : m_AutoPlay)
        Restart(id);
}

void TweenAnimation::OnDisable() {
    for (const std::string& id : m_AutoPlay)
        Pause(id);
}

void TweenAnimation::Validate(Lint& lint) const {
    // Binds each step only for the checks this makes and drops the result. Each has its own guard,
    // so one bad step doesn't keep the rest from being checked.
    for (const auto& [id, steps] : m_Tweens)
        for (const Step& step : steps)
            Guarded([&] { Bind(step); });
    for (const std::string& id : m_AutoPlay)
        if (!Has(id))
            lint.Error(*this, fmt::format("there is no tween '{}' to play", id));
}

bool TweenAnimation::Has(std::string_view id) const {
    // An id whose list of steps is empty counts as missing.
    return std::ranges::any_of(m_Tweens, [&](const auto& entry) { return entry.first == id && !entry.second.empty(); });
}

bool TweenAnimation::Calls(std::string_view id, std::string_view handler) const {
    const auto calls = [&](const Step& step) { return step.OnComplete.Calls(handler); };
    return std::ranges::any_of(
        m_Tweens, [&](const auto& entry) { return entry.first == id && std::ranges::any_of(entry.second, calls); });
}

void TweenAnimation::Restart(std::string_view id) {
    ForEachId(id, Tweens::Restart);
}

void TweenAnimation::Play(std::string_view id) {
    ForEachId(id, Tweens::Play);
}

void TweenAnimation::Pause(std::string_view id) {
    ForEachId(id, Tweens::Pause);
}

void TweenAnimation::Rewind(std::string_view id) {
    ForEachId(id, Tweens::Rewind);
}

void TweenAnimation::ForEachId(std::string_view id, void (*action)(const Object&, std::string_view)) {
    // A call may come before Awake, so the tweens are built here if need be.
    Build();
    // Passes on each own id even when asked for all, because an empty id would make the Tweens
    // functions act on every tween of the object, including those made elsewhere.
    for (const auto& [ownId, steps] : m_Tweens)
        if (id.empty() || id == ownId)
            action(Owner(), ownId);
}

void TweenAnimation::Build() {
    // Building twice would leave two tweens on each property.
    if (std::exchange(m_Built, true))
        return;
    for (const auto& [id, steps] : m_Tweens)
        for (const Step& step : steps) {
            // One that cannot be bound still takes its time and reports, since a screen may be waiting for that.
            Tween::Apply apply = [](float) {};
            Guarded([&] { apply = Bind(step); });
            // The curve is set after the ease, since setting an ease clears the curve. A punch
            // runs linearly because PunchSwing shapes the time itself. The completion callback
            // refers to the step in place, so m_Tweens must not change once built. Pausing comes
            // last, as a new tween would otherwise play from the next update.
            Tweens::Create(Owner(), step.Duration, [apply] { return apply; })
                .SetId(id)
                .SetDelay(step.Delay)
                .SetEase(step.Punch > 0 ? Ease::Linear : step.Ease)
                .SetEase(step.Curve)
                .SetLoops(step.Loops, step.Yoyo ? LoopType::Yoyo : LoopType::Restart)
                .OnComplete({this, [&step] { step.OnComplete(); }})
                .MakePermanent()
                .Pause();
        }
}

Tween::Apply TweenAnimation::Bind(const Step& step) const {
    // A step without a property is a mere timer: it changes nothing but still completes.
    if (step.Property.node.IsNull())
        return [](float) {};
    const AnimatedProperty::Path path(step.Property.node.Text());
    const AnimatedProperty property(Owner(), path.property, step.Property.node);
    const auto read = [&](const ContentNode& value) {
        if (value.IsNull())
            return property.Rest();
        property.Check(value, path.axes);
        const std::optional<Vector4> numbers = AnimatedProperty::ReadBlendable(value);
        if (!numbers || !property.IsBlendable())
            value.Fail("only numbers, vectors and colours can be tweened");
        return *numbers;
    };
    // Rounded up, so that a short punch keeps at least one swing, as 0 would mean a plain blend: 3
    // a second for 0.25 seconds is 0.75, which becomes 1.
    const int swings = step.Punch > 0 ? CeilToInt(static_cast<float>(step.Punch) * step.Duration) : 0;
    // Both ends are read while binding, not when the tween starts, so each replay covers the same
    // range. The swing is 0 at its end, which leaves a punch at `from`.
    return [property, swings, axes = path.axes, from = read(step.From.node), to = read(step.To.node)](float progress) {
        property.Write(glm::mix(from, to, swings > 0 ? PunchSwing(progress, swings, 1) : progress), axes);
    };
}

} // namespace Stonefray
