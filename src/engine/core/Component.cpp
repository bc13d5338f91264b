/*
 * Drives a component's life from its flags: Reconcile compares what should run with what does and
 * makes the calls that are due, while SetEnabled and Retire change a flag and leave the rest to
 * it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Stonefray {
namespace {

// Takes the action by value, so that it lives in the coroutine's frame through the wait.
Routine WaitThenCall(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_Enabled, enabled) != enabled && m_Awake)
        Reconcile();
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> action) {
    return StartRoutine(WaitThenCall(seconds, std::move(action)));
}

void Component::Reconcile() {
    // Being disabled holds back OnEnable but not Awake. The flag is set before the call, so a
    // Reconcile from within Awake does not wake it twice.
    if (!m_Awake && !m_Retired && m_Owner->IsActive()) {
        m_Awake = true;
        Guarded([&] { Awake(); });
    }
    // Awake may have deactivated or destroyed the object.
    const bool shouldRun = m_Enabled && !m_Retired && m_Owner->IsActive();
    if (std::exchange(m_Running, shouldRun) == shouldRun)
        return;
    World::Instance().Reschedule(*this);
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(m_Retired, true) || !m_Awake)
        return;
    // With m_Retired set this can only make OnDisable, and only if the component was running, so
    // OnDisable comes before OnDestroy.
    Reconcile();
    Guarded([&] { OnDestroy(); });
}

} // namespace Stonefray
