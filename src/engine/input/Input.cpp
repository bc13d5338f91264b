/*
 * Turns a queue of input events into one snapshot per frame of touches, pointer, wheel, keys and
 * text. The Feed functions only append closures to the queue, and none of them touches the
 * snapshot itself. BeginFrame first clears what belonged to the last frame, then runs closures
 * from the front until one returns false; that one and all behind it wait, so events keep their
 * order. The query functions read the snapshot, which between two calls of BeginFrame changes only
 * through SetMultiTouchEnabled.
 */
#include "engine/input/Input.h"

#include "engine/core/EngineLocal.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cctype>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace Stonefray::Input {
namespace {

// Stands in the order of Key's enumerators, because KeyNamed casts a position here straight to a
// Key. Must stay lower case, since only the name being looked up is lowered.
constexpr std::array<std::string_view, 15> KeyNames = {"escape", "enter", "backspace", "delete", "tab",
                                                       "space",  "left",  "right",     "up",     "down",
                                                       "home",   "end",   "backquote", "pause",  "control"};
static_assert(KeyNames.size() == static_cast<std::size_t>(Key::Control) + 1);

struct InputState {
    /// Each entry applies itself, or returns false to wait for the next frame.
    std::deque<std::function<bool(InputState&)>> queue;
    std::vector<Touch> touches;
    Vector2 pointer, wheel;
    std::bitset<KeyNames.size()> pressed, held;
    std::string text;
    bool multiTouch = true;

    Touch* Find(int finger) {
        const auto found = std::ranges::find(touches, finger, &Touch::finger);
        return found == touches.end() ? nullptr : &*found;
    }

    // A press for a finger that is already down counts as a move. If the finger was lifted in this
    // frame the press waits, so that the lift is seen before the same finger begins again.
    bool Press(int finger, Vector2 position) {
        if (const Touch* touch = Find(finger))
            return touch->IsDown() && Move(finger, position);
        // The press is used up without adding a touch, so later moves and the release of this
        // finger find nothing to change.
        if (!multiTouch && std::ranges::any_of(touches, &Touch::IsDown))
            return true;
        touches.push_back({finger, TouchPhase::Began, position});
        return Point(finger, position);
    }

    bool Move(int finger, Vector2 position) {
        Touch* touch = Find(finger);
        if (touch && touch->position != position) {
            // A touch that began in this frame keeps its first position until the next one. Later
            // moves within one frame add up: from x 0 to 3 and then to 5 leaves a delta of 5.
            if (touch->phase == TouchPhase::Began || !touch->IsDown())
                return false;
            touch->delta += position - touch->position;
            touch->position = position;
            touch->phase = TouchPhase::Moved;
        }
        return Point(finger, position);
    }

    /// A finger lifts in a frame of its own, so that whatever follows it has seen where it went first.
    bool Release(int finger, Vector2 position) {
        // May run in several frames for one release. Pressed at A and released at B, a finger is
        // Began at A, then Moved to B, then Ended; without movement it ends in the second frame.
        // Repeating the move is harmless, as an unchanged position adds no delta.
        if (!Move(finger, position))
            return false;
        Touch* touch = Find(finger);
        if (!touch || !touch->IsDown())
            return true;
        if (touch->phase != TouchPhase::Stationary)
            return false;
        touch->phase = TouchPhase::Ended;
        return true;
    }

    bool Cancel() {
        // Waits until each touch has been through a frame without news, so that no beginning,
        // movement or lift is overwritten before it was seen.
        if (std::ranges::any_of(touches, [](const Touch& touch) { return touch.phase != TouchPhase::Stationary; }))
            return false;
        for (Touch& touch : touches)
            touch.phase = TouchPhase::Cancelled;
        held.reset();
        return true;
    }

    bool Point(int finger, Vector2 position) {
        // Only the oldest touch leads the pointer; with no touches at all, any move does, which is
        // how a hovering mouse is followed.
        if (touches.empty() || touches.front().finger == finger)
            pointer = position;
        return true;
    }
};

InputState& State() {
    return EngineLocal<InputState>();
}

std::size_t IndexOf(Key key) {
    return static_cast<std::size_t>(key);
}

bool OldestTouchIs(TouchPhase phase) {
    return !Touches().empty() && Touches().front().phase == phase;
}

} // namespace

std::span<const Touch> Touches() {
    return State().touches;
}

Vector2 PointerPosition() {
    return State().pointer;
}

bool PointerPressed() {
    return OldestTouchIs(TouchPhase::Began);
}

bool PointerHeld() {
    return !Touches().empty() && Touches().front().IsDown();
}

bool PointerReleased() {
    return OldestTouchIs(TouchPhase::Ended);
}

Vector2 Wheel() {
    return State().wheel;
}

void SetMultiTouchEnabled(bool enabled) {
    InputState& state = State();
    state.multiTouch = enabled;
    if (enabled)
        return;
    bool oldest = true;
    // The test for being down comes first, so a finger already lifted does not use up the
    // exemption meant for the oldest one still down.
    for (Touch& touch : state.touches)
        if (touch.IsDown() && !std::exchange(oldest, false))
            touch.phase = TouchPhase::Cancelled;
}

bool MultiTouchEnabled() {
    return State().multiTouch;
}

bool KeyPressed(Key key) {
    return State().pressed[IndexOf(key)];
}

bool KeyHeld(Key key) {
    return State().held[IndexOf(key)];
}

const std::string& TypedText() {
    return State().text;
}

std::optional<Key> KeyNamed(std::string_view name) {
    const auto sameLetter = [](unsigned char given, char known) { return std::tolower(given) == known; };
    for (std::size_t i = 0; i < KeyNames.size(); ++i)
        if (std::ranges::equal(name, KeyNames[i], sameLetter))
            return static_cast<Key>(i);
    return std::nullopt;
}

void BeginFrame() {
    InputState& state = State();
    // Must come before the loop below, which would otherwise make lifted fingers Stationary and so
    // put them down again.
    std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    state.wheel = {};
    // Held keys are left alone here: they last until KeyUp or Cancel.
    state.pressed.reset();
    state.text.clear();
    while (!state.queue.empty() && state.queue.front()(state))
        state.queue.pop_front();
}

void Feed::Press(Vector2 position, int finger) {
    State().queue.push_back([=](InputState& state) { return state.Press(finger, position); });
}

void Feed::Move(Vector2 position, int finger) {
    State().queue.push_back([=](InputState& state) { return state.Move(finger, position); });
}

void Feed::Release(Vector2 position, int finger) {
    State().queue.push_back([=](InputState& state) { return state.Release(finger, position); });
}

void Feed::Cancel() {
    State().queue.push_back(&InputState::Cancel);
}

void Feed::Scroll(Vector2 notches) {
    State().queue.push_back([=](InputState& state) {
        state.wheel += notches;
        return true;
    });
}

// A frame holds one key press or some text, never both, since a text field must take them in order.
void Feed::KeyDown(Key key) {
    State().queue.push_back([=](InputState& state) {
        // Text "a", Enter and text "b" fed together therefore take three frames, in that order.
        if (state.pressed.any() || !state.text.empty())
            return false;
        state.pressed.set(IndexOf(key));
        state.held.set(IndexOf(key));
        return true;
    });
}

void Feed::KeyUp(Key key) {
    State().queue.push_back([=](InputState& state) {
        // Never waits for a later frame than the press, so a key fed down and up together reads as
        // pressed but not held in that frame.
        state.held.reset(IndexOf(key));
        return true;
    });
}

void Feed::Type(std::string text) {
    State().queue.push_back([text = std::move(text)](InputState& state) {
        // Only a key press makes text wait; pieces of text fed one after another are joined in the
        // same frame.
        if (state.pressed.any())
            return false;
        state.text += text;
        return true;
    });
}

bool Feed::IsPending() {
    return !State().queue.empty();
}

} // namespace Stonefray::Input
