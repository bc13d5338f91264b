/*
 * Moves a clock and turns it into calls of an Apply function. Advance changes m_Elapsed, and Show
 * maps the position after the delay to a loop, a time within it and an eased progress. Show
 * obtains the Apply from m_Begin the first time it needs one and then keeps it, so the starting
 * value is read once. A TweenSequence is a tween whose Apply calls Show on its steps, whose own
 * clocks stand still.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Math.h"

namespace Stonefray {

Tween::Tween(const Object& target, float duration, Begin begin)
    : m_Target(&target), m_Begin(std::move(begin)), m_Duration(std::max(duration, 0.0f)) {}

Tween& Tween::SetEase(Ease ease) {
    m_Ease = ease;
    // Show prefers a curve to m_Ease, so an old curve has to go for the ease to count. Setting an
    // empty curve, in turn, leaves m_Ease in force.
    m_Curve = {};
    return *this;
}

Tween& Tween::SetEase(Curve curve) {
    m_Curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    m_Delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count means endless, and 0 becomes one loop.
    m_Loops = loops < 0 ? Forever : std::max(loops, 1);
    m_LoopType = type;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    m_Id = std::move(id);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    m_AutoKill = autoKill;
    return *this;
}

Tween& Tween::MakePermanent() {
    m_Permanent = true;
    m_Apply = m_Begin();
    return *this;
}

Tween& Tween::From() {
    m_Swapped = true;
    // Makes m_Begin read the target's present value now, before the jump to the other end
    // overwrites it.
    Show(0);
    return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
    m_OnComplete = std::move(callback);
    return *this;
}

void Tween::Play() {
    // Forwards, a tween that has ended stays still; backwards, one that is already at time 0 does.
    m_Playing = !IsDestroyed() && (m_Backwards ? m_Elapsed > 0 : !m_Ended);
}

void Tween::PlayForward() {
    m_Backwards = false;
    Play();
}

void Tween::PlayBackwards() {
    m_Backwards = true;
    Play();
}

void Tween::Rewind() {
    m_Playing = m_Ended = false;
    m_Elapsed = 0;
    // A tween that has never moved has changed nothing. Showing it would call m_Begin and fix its
    // starting value too early.
    if (m_Apply)
        Show(0);
}

void Tween::Restart() {
    Rewind();
    PlayForward();
}

void Tween::Complete() {
    if (m_Loops == Forever || m_Ended || IsDestroyed())
        return;
    m_Playing = false;
    // Set before Show, which needs it to tell the end of a tween of no length from its start, as
    // both are at position 0.
    m_Ended = true;
    m_Elapsed = m_Delay + Length();
    Show(Length());
    if (m_AutoKill)
        Kill();
    // A copy, since the callback may set another.
    const Callback<> onComplete = m_OnComplete;
    onComplete();
}

void Tween::Kill(bool complete) {
    if (complete)
        Complete();
    m_Playing = false;
    if (!m_Permanent)
        ReleaseHandles();
}

void Tween::Advance(float seconds) {
    if (m_Backwards) {
        m_Ended = false;
        m_Elapsed -= seconds;
        // The delay is not waited out again on the way back: reaching it counts as the start, and
        // Rewind then pauses without reporting completion.
        if (m_Elapsed <= m_Delay)
            return Rewind();
    } else {
        m_Elapsed += seconds;
        if (m_Elapsed < m_Delay)
            return;
        if (m_Loops != Forever && m_Elapsed >= m_Delay + Length())
            return Complete();
        // Keeps the clock of an endless tween small, and so precise. Two loops are one swing of a yoyo.
        if (m_Loops == Forever && m_Duration > 0 && m_Elapsed - m_Delay >= 2 * m_Duration)
            m_Elapsed = m_Delay + Repeat(m_Elapsed - m_Delay, 2 * m_Duration);
    }
    Show(m_Elapsed - m_Delay);
}

void Tween::Show(float position) {
    if (!m_Target || IsDestroyed())
        return;
    if (!m_Apply)
        m_Apply = m_Begin();

    // The end belongs to the last loop, not to the start of another: three loops of one second at
    // position 3 give loop 2 at time 1, where plain division would give loop 3 at time 0. A yoyo
    // of two loops ends in loop 1, which is odd, so its time 1 turns into 0 and it finishes where
    // it began.
    const bool atEnd = m_Loops != Forever && position >= Length() && (position > 0 || m_Ended);
    const float loops = m_Duration > 0 ? position / m_Duration : 0;
    const int loop = atEnd ? m_Loops - 1 : FloorToInt(loops);
    float time = atEnd ? 1 : loops - static_cast<float>(loop);
    if (m_LoopType == LoopType::Yoyo && loop % 2 == 1)
        time = 1 - time;
    const float progress = m_Curve.IsEmpty() ? Eased(m_Ease, time) : m_Curve.Evaluate(time);
    m_Apply(m_Swapped ? 1 - progress : progress);
}

TweenSequence::TweenSequence(const Object& target)
    : Tween(target, 0, [this]() -> Apply { return [this](float progress) { ShowSteps(progress * m_Duration); }; }) {
    // Progress times m_Duration is the time handed to ShowSteps, so another ease would bend the
    // clock of all the steps.
    SetEase(Ease::Linear);
}

TweenSequence::~TweenSequence() {
    for (const Step& step : m_Steps)
        if (step.tween)
            step.tween->Kill();
}

TweenSequence& TweenSequence::Append(Tween& step) {
    // Paused, so that only the sequence moves it and not its own Advance.
    step.Pause();
    step.m_InSequence = true;
    // An endless step would have a negative length and nothing could follow it, so it plays once.
    step.m_Loops = std::max(step.m_Loops, 1);
    // The delay becomes part of the layout. Appended at 2 seconds, a step with a delay of 0.5 and
    // a length of 1 starts at 2.5, and the sequence grows to 3.5.
    m_Steps.push_back({&step, m_Duration + step.m_Delay});
    return AppendInterval(step.m_Delay + step.Length());
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    m_Duration += seconds;
    return *this;
}

void TweenSequence::ShowSteps(float time) {
    // Going back undoes the later steps first, so that steps that share a property leave the earliest value.
    for (auto step = m_Steps.rbegin(); step != m_Steps.rend(); ++step)
        if (step->tween && step->shown >= 0 && time < step->start) {
            // Cleared first, or a step of no length would show its end instead of its start.
            step->tween->m_Ended = false;
            step->tween->Show(0);
            step->shown = -1;
        }
    for (Step& step : m_Steps) {
        if (!step.tween || time < step.start)
            continue;
        const float length = step.tween->Length();
        // Clamped to exactly the length, so that the comparison for m_Ended below holds however
        // far the frame went past the end.
        const float position = time >= step.start + length ? length : time - step.start;
        // A step that has finished is shown once at its end and then left alone, so it doesn't
        // write its property again every frame.
        if (position == step.shown)
            continue;
        step.shown = position;
        step.tween->m_Ended = position == length;
        step.tween->Show(position);
    }
}

} // namespace Stonefray
