#pragma once

#include "engine/core/Math.h"
#include "engine/render/PauseHold.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_TouchFingerEvent;
struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace Stonefray {

struct DisplayOptions;

/// The desktop's window and its OpenGL ES context. It hands what the player does to Input::Feed. Dragging with
/// Ctrl held adds a second finger, mirrored through the middle of the window.
class Window {
public:
    /// Throws a message for the player if there is no desktop or no OpenGL ES 3.
    explicit Window(const DisplayOptions& options);

    void PollEvents();
    void Present();
    /// 0 presents at once; 1 waits for the next refresh of the monitor.
    void SetSwapInterval(int refreshes);

    /// In pixels, which on a high-density screen are more than the desktop's units.
    Vector2Int Size() const;
    bool WasClosed() const { return m_Closed; }
    bool IsMinimised() const { return m_Pause.IsMinimised(); }
    bool WantsPause() const { return m_Pause.WantsPause(); }

private:
    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    static bool IsPress(const SDL_Event& event);
    void Handle(const SDL_Event& event);
    void OnWindow(const SDL_WindowEvent& event);
    void OnButton(const SDL_MouseButtonEvent& event);
    void OnFinger(const SDL_TouchFingerEvent& event);
    void OnKey(const SDL_KeyboardEvent& event);
    void FeedMouse(void (*feed)(Vector2, int), int x, int y) const;

    VideoSystem m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<void, void (*)(void*)> m_Context;
    bool m_Closed = false;
    PauseHold m_Pause;
    bool m_SecondFinger = false;
    std::optional<int> m_SwapInterval;
};

/// Puts a text on the desktop's clipboard, as if the player had copied it. False without a desktop to hold it.
bool CopyToClipboard(const std::string& text);
/// Why the clipboard last refused, for the log.
std::string ClipboardError();

} // namespace Stonefray
