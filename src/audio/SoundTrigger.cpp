/*
 * Turns an object's lifecycle events and button clicks into Play and Stop. Each play is a routine
 * on the runner that the subclass names, and the subclass also supplies the sound itself. The
 * runner is looked up in Start, and until then Play does nothing.
 */
#include "audio/SoundTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Stonefray {

void SoundTrigger::OnEnable() {
    if (ShouldPlayOnEvents() && m_playEvent == Event::Enabled)
        Play();
}

void SoundTrigger::Start() {
    m_routineRunner = FindRoutineRunner();
    // The first enabling came too early to play.
    OnEnable();
    On(Event::Start);
    if (m_playEvent == Event::ButtonClick || m_stopEvent == Event::ButtonClick)
        if (auto* button = GetComponent<Button>())
            button->OnClick().Listeners.Add(this, [this](const Variant&) { On(Event::ButtonClick); });
}

void SoundTrigger::OnDisable() {
    if (ShouldPlayOnEvents() && m_stopEvent == Event::Disabled)
        Stop();
}

void SoundTrigger::OnDestroy() {
    On(Event::Destroy);
}

void SoundTrigger::On(Event event) {
    if (!ShouldPlayOnEvents())
        return;
    if (m_playEvent == event)
        Play();
    if (m_stopEvent == event)
        Stop();
}

void SoundTrigger::Play() {
    if (m_routineRunner)
        m_routineRunner->StartRoutine(PlayAfterDelay(this));
}

// Static and given a Ref, because it runs on another component and the trigger may be destroyed
// during the delay.
Routine SoundTrigger::PlayAfterDelay(Ref<SoundTrigger> trigger) {
    if (trigger->m_startDelay > 0)
        co_await Seconds(trigger->m_startDelay);
    if (!trigger)
        co_return;
    trigger->PlayInternal();
    // Comes last, since it takes the trigger's whole object with it.
    if (trigger->m_destroySceneObjectOnPlay)
        Destroy(&trigger->Owner());
}

} // namespace Stonefray
