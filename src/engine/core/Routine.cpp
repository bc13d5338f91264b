/*
 * Runs the coroutines of components across frames. Start puts a routine in the scheduler's list
 * and runs it at once to its first wait, where Wait::await_suspend records the phase and the
 * condition in the RunningRoutine. Each Resume call is one pass over the list and continues the
 * routines that are due in that phase. Stopping a routine only makes IsRunning false; DropEnded
 * destroys the coroutine later.
 */
#include "engine/core/Routine.h"

#include "engine/core/EngineLocal.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class RunningRoutine : public Object {
public:
    // Nested routines copy this pointer when they are awaited, so the object must keep its
    // address. m_Waiting is read from m_Routine and must stay declared after it.
    RunningRoutine(Component& owner, Routine routine)
        : m_Owner(&owner), m_Generation(owner.m_RoutineGeneration), m_Routine(std::move(routine)),
          m_Waiting(m_Routine.m_Handle) {
        m_Routine.m_Handle.promise().running = this;
    }

    RoutineHandle Handle() const {
        RoutineHandle handle;
        handle.m_Id = InstanceId();
        return handle;
    }

    bool IsRunning() const { return !m_Ended && m_Owner && m_Owner->m_RoutineGeneration == m_Generation; }
    void Stop() { m_Ended = true; }

    void Suspend(Routine::Handle waiting, RoutinePhase phase, std::function<bool()> isOver);
    void ResumeIfDue(RoutinePhase phase);

    // Resumes the innermost routine. When that finishes, its final suspend hands control to its
    // caller, so one call may run through several levels. The outermost decides the end, and
    // await_resume rethrows its stored exception inside Guarded.
    void Resume() {
        m_Waiting.resume();
        if (m_Routine.m_Handle.done()) {
            m_Ended = true;
            Guarded([&] { m_Routine.await_resume(); });
        }
    }

private:
    Ref<Component> m_Owner;
    unsigned m_Generation;
    Routine m_Routine;
    /// The innermost of the routines that await each other.
    Routine::Handle m_Waiting;
    RoutinePhase m_Phase = RoutinePhase::Frame;
    std::function<bool()> m_IsOver;
    // Keeps a wait from ending in the pass that began it: a routine suspended in pass 5 can resume
    // in pass 6 at the earliest.
    std::uint64_t m_SuspendedInPass = 0;
    bool m_Ended = false;
};

namespace {

struct Scheduler {
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::uint64_t pass = 0;
};

RunningRoutine* FindRunning(ObjectId id) {
    return static_cast<RunningRoutine*>(Object::FromId(id));
}

// The end is fixed when the wait is made. Made in frame 10 at 2.0 for 0.3 seconds, it ends in
// frame 11 or later, once the clock has reached 2.3.
Wait AtLeastAFrameUntil(double (*clock)(), float seconds) {
    return Until([clock, end = clock() + seconds, frame = Time::FrameCount()] {
        return Time::FrameCount() > frame && clock() >= end;
    });
}

} // namespace

void RunningRoutine::Suspend(Routine::Handle waiting, RoutinePhase phase, std::function<bool()> isOver) {
    m_Waiting = waiting;
    m_Phase = phase;
    m_IsOver = std::move(isOver);
    m_SuspendedInPass = EngineLocal<Scheduler>().pass;
}

void RunningRoutine::ResumeIfDue(RoutinePhase phase) {
    if (m_Phase != phase || m_SuspendedInPass == EngineLocal<Scheduler>().pass || !IsRunning())
        return;
    bool due = true;
    // A condition that throws ends its routine instead of being tried again.
    if (m_IsOver && !Guarded([&] { due = m_IsOver(); }))
        Stop();
    else if (due)
        Resume();
}

void Wait::await_suspend(Routine::Handle waiting) {
    waiting.promise().running->Suspend(waiting, m_Phase, std::move(m_IsOver));
}

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    return Until([end = std::int64_t{Time::FrameCount()} + count] { return Time::FrameCount() >= end; });
}

Wait Seconds(float seconds) {
    return AtLeastAFrameUntil([] { return double{Time::Now()}; }, seconds);
}

Wait RealSeconds(float seconds) {
    return AtLeastAFrameUntil(&Time::Realtime, seconds);
}

Wait NextFixedStep() {
    return {RoutinePhase::FixedStep, nullptr};
}

Wait EndOfFrame() {
    return {RoutinePhase::EndOfFrame, nullptr};
}

Wait Until(std::function<bool()> condition) {
    return {RoutinePhase::Frame, std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const RunningRoutine* routine = FindRunning(m_Id);
    return routine && routine->IsRunning();
}

// Only sets a mark, since a routine may stop itself and a coroutine must not be destroyed while it
// executes.
void RoutineHandle::Stop() const {
    if (RunningRoutine* routine = FindRunning(m_Id))
        routine->Stop();
}

Wait RoutineHandle::Finished() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (owner.IsDestroyed() || !owner.Owner().IsActive()) {
        Log::Warning("A routine cannot start on the inactive object {}", owner.Owner().Path());
        return {};
    }
    RunningRoutine& running =
        *EngineLocal<Scheduler>().routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    // The body may start further routines and so grow the list. The reference stays valid because
    // only the list's pointers move.
    running.Resume();
    return running.Handle();
}

void Routines::Resume(RoutinePhase phase) {
    Scheduler& scheduler = EngineLocal<Scheduler>();
    ++scheduler.pass;
    for (size_t i = 0; i < scheduler.routines.size(); ++i)
        scheduler.routines[i]->ResumeIfDue(phase);
}

// Each slot is emptied before the destructor runs, and empty slots are erased only after the loop,
// so the list may grow meanwhile.
void Routines::DropEnded() {
    auto& routines = EngineLocal<Scheduler>().routines;
    // Destroying a routine runs its locals' destructors, which may start another.
    for (size_t i = 0; i < routines.size(); ++i)
        if (!routines[i]->IsRunning())
            std::exchange(routines[i], nullptr).reset();
    std::erase(routines, nullptr);
}

} // namespace Stonefray
