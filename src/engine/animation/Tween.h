#pragma once

// A tween changes something over time. It is made by one of the functions in Tweens.h, plays from the next update,
// and dies when it completes or its target is destroyed. Keep one as a `Ref<Tween>`.
//
//     Tweens::Scale(card, Vector3(1), 0.25f).SetEase(Ease::OutBack).OnComplete({this, &Hand::OnDealt});

#include "engine/animation/Curve.h"
#include "engine/animation/Ease.h"
#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace Stonefray {

enum class LoopType { Restart, Yoyo };

class Tween : public Object {
public:
    /// Shows the state at a progress from 0 to 1, or beyond for an ease that overshoots.
    using Apply = std::function<void(float progress)>;
    /// Called once, when the tween first moves, so that it starts from wherever its target is by then.
    using Begin = std::function<Apply()>;

    static constexpr int Forever = -1;

    Tween(const Object& target, float duration, Begin begin);

    /// OutQuad unless set.
    Tween& SetEase(Ease ease);
    Tween& SetEase(Curve curve);
    /// Waited once, before the first loop.
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    /// With false the tween outlives its completion, so that it can be played again.
    Tween& SetAutoKill(bool autoKill);
    /// For a tween that belongs to its target for good: it can be rewound before it has moved, and Kill only stops it.
    Tween& MakePermanent();
    /// Swaps the two ends: the target jumps to the given value at once and travels to where it was.
    Tween& From();
    Tween& OnComplete(Callback<> callback);

    /// Goes on in the direction it had. A tween that has nowhere left to go stays still.
    void Play();
    void PlayForward();
    void PlayBackwards();
    void Pause() { m_Playing = false; }
    /// Returns to the start, delay included, and pauses.
    void Rewind();
    /// Returns to the start, delay included, and plays.
    void Restart();
    /// Jumps to the end and reports it. An endless tween has no end to jump to.
    void Complete();
    void Kill(bool complete = false);

    bool IsPlaying() const { return m_Playing; }
    bool IsComplete() const { return m_Ended; }
    bool IsInSequence() const { return m_InSequence; }
    const std::string& Id() const { return m_Id; }
    const Object* Target() const { return m_Target; }

    void Advance(float seconds);

private:
    friend class TweenSequence;

    float Length() const { return m_Duration * static_cast<float>(m_Loops); }
    void Show(float position);

    Ref<const Object> m_Target;
    std::string m_Id;
    Begin m_Begin;
    Apply m_Apply;
    Callback<> m_OnComplete;
    Ease m_Ease = Ease::OutQuad;
    Curve m_Curve;
    float m_Duration;
    float m_Delay = 0;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    /// Seconds since the start, delay included.
    float m_Elapsed = 0;
    bool m_AutoKill = true;
    bool m_Permanent = false;
    bool m_Swapped = false;
    bool m_Playing = true;
    bool m_Backwards = false;
    bool m_InSequence = false;
    bool m_Ended = false;
};

/// Tweens played one after another, as one tween. They belong to it from then on, and it alone reports completion.
class TweenSequence : public Tween {
public:
    explicit TweenSequence(const Object& target);
    ~TweenSequence() override;

    TweenSequence& Append(Tween& step);
    TweenSequence& AppendInterval(float seconds);

private:
    struct Step {
        Ref<Tween> tween;
        float start;
        /// The position last shown; negative before its turn.
        float shown = -1;
    };

    void ShowSteps(float time);

    std::vector<Step> m_Steps;
};

} // namespace Stonefray
