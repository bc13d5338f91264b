#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace Stonefray {

/// While one of these exists there is a world to step. A thread has one at a time, and what it owns (its objects, its
/// EngineLocals, these events) belongs to that thread, so that engines on other threads run beside it untouched. When
/// it ends, every scene object is destroyed and every EngineLocal released. Picture, input and sound join the frame
/// through the events below, so that without them the same game runs headless.
class Engine {
public:
    struct Options {
        std::filesystem::path dataFolder;
        /// Laid over the game's own content.
        std::vector<std::filesystem::path> extraContent;
        /// For the engine's generator; random if there is none.
        std::optional<std::uint64_t> seed;
        /// The process registers only some of the game's types, and content passes over the others in silence.
        bool someTypesOnly = false;
    };

    // A frame, in order:
    /// Input and the network are read. Scenes then load, and the fixed steps that are due run.
    static thread_local Event<> OnFrameBegin;
    /// Input is dispatched. Then come Update and the routines.
    static thread_local Event<> OnBeforeUpdate;
    /// Tweens, animators and sounds advance. Then come LateUpdate and the deferred destroys.
    static thread_local Event<> OnAnimate;
    static thread_local Event<> OnLayout;
    /// Last come the routines that wait for the end of the frame.
    static thread_local Event<> OnRender;

    /// Raised after the components have been told.
    static thread_local Event<bool> OnPause;
    static thread_local Event<> OnQuit;

    /// For type registration, which runs once for the process: `hook` subscribes to the events above, or to others
    /// that belong to a thread. Those are each thread's own, so it runs on every thread before its first engine starts
    /// (at once on a thread whose engine is running).
    static void HookEveryThread(void (*hook)());

    explicit Engine(const Options& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs one frame that lasted `elapsed` seconds.
    void Step(float elapsed);
    /// Only tells the game; it is the main loop that stops stepping.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_Paused; }
    /// Whether the screen of a paused game says that a press goes on, as a notice over the whole of it may. Such a
    /// press only resumes the game: it reaches nothing under the notice.
    static void SetPressResumes(bool resumes);
    static bool PressResumes();

    /// False without an engine, and while one tears its world down.
    static bool IsRunning();
    /// Asks the main loop to end after this frame.
    static void Quit();
    static bool WantsToQuit();

private:
    bool m_Paused = false;
};

} // namespace Stonefray
