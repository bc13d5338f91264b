#pragma once

// A routine is a coroutine that a component starts and that waits across frames:
//
//     Routine Chest::Open() {
//         m_Animator->SetTrigger("open");
//         co_await Seconds(0.3f);
//         co_await RevealItems();   // another routine, run to its end
//     }
//
// Take parameters by value, since the caller's are gone after the first wait, and never make a capturing lambda a
// routine. A condition written inside a `co_await` should capture only `this` and references: GCC 12 mishandles
// temporaries with destructors there.

#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Stonefray {

class Component;
class RunningRoutine;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    ~Routine() {
        if (m_Handle)
            m_Handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        m_Handle.promise().running = caller.promise().running;
        m_Handle.promise().caller = caller;
        return m_Handle;
    }
    void await_resume() const {
        if (m_Handle.promise().exception)
            std::rethrow_exception(m_Handle.promise().exception);
    }

private:
    friend class RunningRoutine;

    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

/// Where in the frame a waiting routine is resumed.
enum class RoutinePhase { FixedStep, Frame, EndOfFrame };

/// What a routine awaits; made by the functions below.
class [[nodiscard]] Wait {
public:
    Wait(RoutinePhase phase, std::function<bool()> isOver) : m_Phase(phase), m_IsOver(std::move(isOver)) {}

    bool await_ready() const { return m_IsOver && m_IsOver(); }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const {}

private:
    RoutinePhase m_Phase;
    /// Without a condition the wait ends the next time that its phase comes round.
    std::function<bool()> m_IsOver;
};

Wait NextFrame();
/// Zero or fewer does not wait.
Wait Frames(int count);
/// Game time. It lasts at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFixedStep();
Wait EndOfFrame();
/// Tested at once, and then once a frame.
Wait Until(std::function<bool()> condition);

/// Refers to a routine that has been started.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;
    /// Await this to wait for its end.
    Wait Finished() const;

private:
    friend class RunningRoutine;

    ObjectId m_Id = 0;
};

namespace Routines {
RoutineHandle Start(Component& owner, Routine routine);
/// For the engine's main loop.
void Resume(RoutinePhase phase);
void DropEnded();
} // namespace Routines

} // namespace Stonefray
