#pragma once

// What the player did during this frame. The mouse is finger 0, and positions are screen pixels with y up.
//
// The window and the journey driver both go through Input::Feed, so a game without a display is played in just the
// same way. What they feed is queued, and a frame takes no more of it than it can tell apart: a tap shorter than a
// frame still begins in one frame and ends in the next.

#include "engine/core/Math.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Stonefray {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// The movement since the last frame.
    Vector2 delta;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

/// The keys that mean something besides their text. Escape is the phone's back button; Control is the left one, which
/// a developer holds to inspect what lies under the pointer.
enum class Key {
    Escape,
    Enter,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Backquote,
    Pause,
    Control
};

namespace Input {

/// The fingers on the screen, and those lifted during this frame, oldest first.
std::span<const Touch> Touches();
/// Where the mouse is, pressed or not; on a touch screen, where a finger last was.
Vector2 PointerPosition();
/// Whether the oldest finger came down in this frame, is down, or was lifted in this frame.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
/// Notches turned during this frame; y is positive away from the player.
Vector2 Wheel();

/// With multi-touch off, a finger that comes down while another is on the screen is ignored until it lifts, and
/// turning it off lifts every finger but the oldest without a tap. On by default.
void SetMultiTouchEnabled(bool enabled);
bool MultiTouchEnabled();

/// True in the frame of the press, and again at each repeat.
bool KeyPressed(Key key);
bool KeyHeld(Key key);
/// The UTF-8 text typed or pasted during this frame.
const std::string& TypedText();

/// Finds a key by its enumerator's name, in any case.
std::optional<Key> KeyNamed(std::string_view name);

/// Takes this frame's share of the queue. The engine does this before anything else in a frame.
void BeginFrame();

namespace Feed {
void Press(Vector2 position, int finger = 0);
/// For a finger that is not down this only moves the pointer.
void Move(Vector2 position, int finger = 0);
void Release(Vector2 position, int finger = 0);
/// Takes every finger off the screen without a tap, and lets go of every key.
void Cancel();
void Scroll(Vector2 notches);
void KeyDown(Key key);
void KeyUp(Key key);
void Type(std::string text);
/// Whether some of what was fed has yet to reach a frame.
bool IsPending();
} // namespace Feed

} // namespace Input

} // namespace Stonefray
