#pragma once

// Plays one state at a time: a clip that writes properties at or below this object and calls handlers as it goes. Code
// steers it with parameters, which take effect in the next update. docs/animation.md describes the content.
//
// When its object is deactivated it returns to its first state and forgets its triggers. Disabling it only pauses.

#include "engine/animation/AnimationPose.h"
#include "engine/core/Component.h"

namespace Stonefray {

class Animator : public Component {
public:
    /// Never 0.
    static int StringToHash(std::string_view name);

    void OnEnable() override;
    void OnDisable() override;
    void Validate(Lint& lint) const override;

    // A parameter that no transition tests is ignored.
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value) { SetValue(hash, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value) { SetValue(StringToHash(name), value); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

    /// Enters a state from its start, without a fade. One that does not exist is a warning.
    void Play(std::string_view state) { PlayFrom(state, 0); }
    void PlayFrom(std::string_view state, float normalisedTime);
    /// Empty until the first update.
    std::string_view CurrentState() const;
    /// From 0 to 1 through the clip.
    float NormalisedTime() const;

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    // For the Validate of components that steer an animator.
    bool HasState(std::string_view state) const { return Graph().FindState(state).has_value(); }
    bool HasParameter(std::string_view name) const;

    /// For the engine's main loop.
    static void AdvanceAll();

private:
    struct Parameter {
        int hash;
        float value = 0;
        /// Counts up with each trigger that is set; 0 for any other value.
        unsigned triggerOrder = 0;
    };

    const AnimationGraph& Graph() const { return m_States.Graph(); }
    const AnimationState& State() const { return Graph().states[*m_State]; }
    Parameter* FindParameter(int hash);
    void SetValue(int hash, float value);

    void Advance(float seconds);
    void Enter(size_t state, float fade);
    void FollowParameters();
    const AnimationTransition* Choose(const std::vector<AnimationTransition>& transitions);
    bool Holds(const AnimationTransition::Test& test);
    unsigned TriggerOrder(const AnimationTransition& transition);
    void ConsumeTriggers(const AnimationTransition& transition);
    void Take(const AnimationTransition& transition);
    void ShowPose(float seconds);
    /// False if a handler has changed the state or stopped the animator.
    bool RaiseDueEvents();

    AnimationStates m_States;
    /// How long a transition blends, for states that do not say.
    float m_Fade = 0;
    float m_Speed = 1;

    std::optional<AnimationPose> m_Pose;
    std::vector<Parameter> m_Parameters;
    std::optional<size_t> m_State;
    float m_Time = 0;
    float m_FadeTime = 0;
    float m_FadeLength = 0;
    size_t m_NextEvent = 0;
    unsigned m_TriggersSet = 0;
    /// Counts changes of state, to notice those that a handler makes.
    unsigned m_Visit = 0;
    bool m_JustEntered = false;
    bool m_Settled = false;
    bool m_Listed = false;

    DESCRIBE(Animator, Component, m_States, m_Fade, m_Speed, SetTrigger, ResetTrigger, Play, SetSpeed);
};

} // namespace Stonefray
