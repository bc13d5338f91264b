/*
 * Opens the game's window and OpenGL ES context through SDL and turns SDL's events into input.
 * Building a Window starts video, then makes the window, then the context, and tears them down in
 * reverse. PollEvents drains the queue: quitting, window changes and the pause key come first,
 * then presses that m_Pause may take, and the rest goes through Handle to Input::Feed unless a
 * pause is on. Mouse and touch positions both end up in drawable pixels with y pointing up.
 */
#include "engine/render/sdl/Window.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Stonefray {
namespace {

constexpr Vector2Int SmallestSize{180, 320};
/// The mouse has fingers 0 and 1.
constexpr int FirstRealFinger = 2;

// SDL_GetError holds the latest failure, so call this straight after the SDL call that failed.
[[noreturn]] void FailWithoutOpenGl() {
    throw std::runtime_error(fmt::format("Stonefray needs OpenGL ES 3, which the graphics driver does not offer ({}). "
                                         "On Debian, install libgl1-mesa-dri and libegl-mesa0.",
                                         SDL_GetError()));
}

/// A portrait window of the default size is taller than many laptops' screens.
Vector2Int FittedToDesktop(Vector2Int size) {
    constexpr int titleBar = 48;
    SDL_Rect desktop;
    if (size != Screen::DefaultSize || SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.h - titleBar >= size.y)
        return size;
    // The width follows the height to keep the shape: 720 by 1280 with 900 usable rows becomes 852
    // high and 720 * 852 / 1280 = 479 wide.
    const int height = std::max(desktop.h - titleBar, SmallestSize.y);
    return {size.x * height / size.y, height};
}

SDL_Window* Open(const DisplayOptions& options) {
    // The attributes shape the window's pixel format as well as the context, so they must be set
    // before the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const bool onDesktop = std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
    const Vector2Int size = onDesktop ? FittedToDesktop(options.size) : options.size;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        FailWithoutOpenGl();
    if (onDesktop)
        SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
    return window;
}

// Letters give no Key: typed text comes through SDL_TEXTINPUT, and OnKey looks for Ctrl+V itself.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_BACKQUOTE: return Key::Backquote;
    case SDLK_LCTRL: return Key::Control;
    default: return std::nullopt;
    }
}

void Paste() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text)
        Input::Feed::Type(text.get());
}

} // namespace

bool CopyToClipboard(const std::string& text) {
    // Without a display, SDL refuses it and says why.
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string ClipboardError() {
    return SDL_GetError();
}

Window::VideoSystem::VideoSystem(bool offscreen) {
    // The click that brings one of two games to the front should count in it too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL would also send touches as mouse events, and one tap would press both finger 0
    // and the touch's own number.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through GLX, a machine without graphics drivers ends the game with a bare X error instead of our message.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Only the main loop hears a request to quit, so a tool that draws offscreen must stay interruptible.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");

    // Left to choose, SDL falls back on a driver that shows nothing, and the game would run unseen.
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    // Offscreen overrules the environment, and an empty variable counts as unset. In the list, x11
    // is tried before wayland.
    const char* drivers = offscreen ? "offscreen" : chosen && *chosen ? chosen : "x11,wayland";
    if (SDL_VideoInit(drivers) != 0)
        throw std::runtime_error(fmt::format(
            "Stonefray cannot find a display to open its window on ({}). Start it from a desktop.", SDL_GetError()));
}

Window::VideoSystem::~VideoSystem() {
    SDL_VideoQuit();
    SDL_Quit();
}

// The members are built in the order the header declares them, and each needs the one before it.
// Creating the context also makes it current, which SetSwapInterval relies on.
Window::Window(const DisplayOptions& options)
    : m_Video(options.offscreen), m_Window(Open(options), SDL_DestroyWindow),
      m_Context(SDL_GL_CreateContext(m_Window.get()), SDL_GL_DeleteContext) {
    if (!m_Context)
        FailWithoutOpenGl();
    SetSwapInterval(options.offscreen ? 0 : 1);
}

// m_SwapInterval starts empty, so the first call reaches SDL even for 0; later ones do so only
// when the value changes.
void Window::SetSwapInterval(int refreshes) {
    if (std::exchange(m_SwapInterval, refreshes) != refreshes)
        SDL_GL_SetSwapInterval(refreshes);
}

void Window::Present() {
    SDL_GL_SwapWindow(m_Window.get());
}

Vector2Int Window::Size() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(m_Window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            m_Closed = true;
        else if (event.type == SDL_WINDOWEVENT)
            OnWindow(event.window);
        else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_PAUSE && !event.key.repeat) {
            // Input is cancelled too, because releases that arrive during the pause are dropped
            // below.
            m_Pause.TogglePauseKey();
            Input::Feed::Cancel();
        } else if (IsPress(event) && m_Pause.Press(Engine::PressResumes())) {
            // A press that m_Pause takes is used up here and is not fed as input.
            Input::Feed::Cancel();
        } else if (!WantsPause())
            Handle(event);
    }
}

bool Window::IsPress(const SDL_Event& event) {
    return event.type == SDL_FINGERDOWN ||
           (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
    case SDL_MOUSEMOTION: FeedMouse(Input::Feed::Move, event.motion.x, event.motion.y); break;
    case SDL_MOUSEWHEEL: Input::Feed::Scroll({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: OnFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(event.key); break;
    case SDL_TEXTINPUT: Input::Feed::Type(event.text.text); break;
    default: break;
    }
}

void Window::OnWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        m_Pause.Minimise();
        Input::Feed::Cancel();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: m_Pause.Restore(Engine::PressResumes()); break;
    default: break;
    }
}

void Window::OnButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT)
        return;
    if (event.state == SDL_PRESSED) {
        // Ctrl is read only at the press, and before FeedMouse, so that finger 1 goes down with
        // finger 0. Letting go of Ctrl during the drag changes nothing.
        m_SecondFinger = SDL_GetModState() & KMOD_CTRL;
        FeedMouse(Input::Feed::Press, event.x, event.y);
    } else {
        // The flag is cleared only after this call, or finger 1 would not be released.
        FeedMouse(Input::Feed::Release, event.x, event.y);
        m_SecondFinger = false;
    }
}

void Window::FeedMouse(void (*feed)(Vector2, int), int x, int y) const {
    Vector2Int desktopSize;
    SDL_GetWindowSize(m_Window.get(), &desktopSize.x, &desktopSize.y);
    const Vector2 size = Size();
    // Takes the middle of the unit under the mouse, flips y and scales to pixels. In a window of
    // 400 by 800 units and 800 by 1600 pixels, (100, 200) becomes (201, 1199), and its mirrored
    // finger lands on (599, 401).
    const Vector2 position = Vector2(x + 0.5f, desktopSize.y - y - 0.5f) * size / Vector2(glm::max(desktopSize, 1));
    feed(position, 0);
    if (m_SecondFinger)
        feed(size - position, 1);
}

void Window::OnFinger(const SDL_TouchFingerEvent& event) {
    // Trackpads also report touches, but those are not places on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const auto feed = event.type == SDL_FINGERDOWN ? Input::Feed::Press
                      : event.type == SDL_FINGERUP ? Input::Feed::Release
                                                   : Input::Feed::Move;
    // SDL gives touches as shares of the window, from 0 to 1 with y down. Only the low 16 bits of
    // the id are kept, so touch numbers run from 2 to 65537 and cannot meet the mouse's.
    feed(Vector2(event.x, 1 - event.y) * Vector2(Size()), FirstRealFinger + static_cast<int>(event.fingerId & 0xffff));
}

void Window::OnKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        Paste();
    else if (const std::optional<Key> key = KeyOf(event.keysym.sym))
        down ? Input::Feed::KeyDown(*key) : Input::Feed::KeyUp(*key);
}

} // namespace Stonefray
