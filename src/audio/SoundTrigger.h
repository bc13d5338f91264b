#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

/// Plays or stops something when its object starts, is enabled, is clicked and so on. It does nothing before it has
/// started.
class SoundTrigger : public Component {
public:
    enum class Event { None, Start, Destroy, ButtonClick, Enabled, Disabled };
    DESCRIBE_NESTED_ENUM(Event, None, Start, Destroy, ButtonClick, Enabled, Disabled);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// After the start delay.
    void Play();
    virtual void Stop() = 0;
    /// Whether the events set on it start and stop the sound. Every trigger heeds its events.
    bool ShouldPlayOnEvents() const { return true; }

protected:
    /// The persistent component that waits out the start delay, so that deactivating the trigger does not cancel it.
    virtual Component* FindRoutineRunner() const = 0;
    virtual void PlayInternal() = 0;

private:
    static Routine PlayAfterDelay(Ref<SoundTrigger> trigger);
    void On(Event event);

    Event m_playEvent = Event::None;
    Event m_stopEvent = Event::None;
    bool m_destroySceneObjectOnPlay = false;
    float m_startDelay = 0;

    Ref<Component> m_routineRunner;

    DESCRIBE(SoundTrigger, Component, m_playEvent, m_stopEvent, m_destroySceneObjectOnPlay, m_startDelay, Play, Stop,
             ShouldPlayOnEvents);
};

} // namespace Stonefray
