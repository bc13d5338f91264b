#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Tween.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/core/Component.h"
#include "engine/core/ContentNode.h"
#include "engine/core/OrderedMap.h"

namespace Stonefray {

/// Tweens written in content and grouped by id; see docs/animation.md. Their target is this component's object, so
/// `Tweens::Restart(object, id)` and its relatives reach them too.
class TweenAnimation : public Component {
public:
    /// Wakes before whatever may want to play it, or move what it animates.
    static constexpr int ExecutionOrder = -100;

    /// A setting that can be read only once the type of the property is known.
    struct Unparsed {
        ContentNode node;

        void ReadContent(const ContentNode& source, ContentLoader&) { node = source; }
    };

    struct Step {
        Unparsed Property, From, To;
        /// Swings towards `To` and back to `From`, this many times a second.
        int Punch = 0;
        float Duration = 0.25f;
        float Delay = 0;
        Stonefray::Ease Ease = Stonefray::Ease::OutQuad;
        Stonefray::Curve Curve;
        int Loops = 1;
        bool Yoyo = false;
        AuthoredEvent OnComplete;

        DESCRIBE_RECORD(Step, Property, From, To, Punch, Duration, Delay, Ease, Curve, Loops, Yoyo, OnComplete);
    };

    void Awake() override { Build(); }
    void OnEnable() override;
    void OnDisable() override;
    void Validate(Lint& lint) const override;

    bool Has(std::string_view id) const;
    /// Whether a tween with that id calls the handler when it completes.
    bool Calls(std::string_view id, std::string_view handler) const;

    // An empty id means all of them.
    void Restart(std::string_view id = {});
    void Play(std::string_view id = {});
    void Pause(std::string_view id = {});
    void Rewind(std::string_view id = {});

private:
    void Build();
    Tween::Apply Bind(const Step& step) const;
    void ForEachId(std::string_view id, void (*action)(const Object&, std::string_view));

    OrderedMap<std::string, std::vector<Step>> m_Tweens;
    /// The ids that restart whenever the component is enabled.
    std::vector<std::string> m_AutoPlay;
    bool m_Built = false;

    DESCRIBE(TweenAnimation, Component, m_Tweens, m_AutoPlay, Restart, Play, Pause, Rewind);
};

} // namespace Stonefray
