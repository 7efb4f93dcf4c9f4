// The state of fingers, keys and the window for this frame, made from a queue of events.
// A key or finger changes at most once a frame, so a tap shorter than a frame is seen as a press and then a release.
#pragma once

#include <bitset>
#include <deque>
#include <span>
#include <vector>

#include "engine/input/InputEvent.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = kMouseFinger;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  // since the last frame
    // It ended because the window lost the focus: it releases what it held, but clicks nothing.
    bool interrupted = false;
};

// Typed characters, or a key pressed or repeated between them.
using Keystroke = std::variant<std::string, Key>;

class InputState {
public:
    void Post(InputEvent event) { queue.push_back(std::move(event)); }
    void PostTap(Vec2 position);
    void PostKeyPress(Key key);
    bool HasQueuedEvents() const { return !queue.empty(); }
    // Turns queued events into the state of a new frame.
    void Advance();

    bool IsHeld(Key key) const { return held[Index(key)]; }
    bool WasPressed(Key key) const { return pressed[Index(key)]; }
    bool WasReleased(Key key) const { return released[Index(key)]; }
    // Hides this frame's press from whoever asks later.
    void ConsumePress(Key key) { pressed[Index(key)] = false; }
    std::span<const Keystroke> Keystrokes() const { return keystrokes; }

    // In the order in which they began.
    std::span<const Touch> Touches() const { return touches; }

    // The pointer is the mouse, or the finger that has been down longest.
    Vec2 PointerPosition() const { return pointer; }
    Vec2 PointerDelta() const { return touches.empty() ? Vec2(0) : touches.front().delta; }
    bool IsPointerHeld() const { return !touches.empty() && touches.front().phase != TouchPhase::Ended; }
    bool WasPointerPressed() const { return !touches.empty() && touches.front().phase == TouchPhase::Began; }
    bool WasPointerReleased() const { return !touches.empty() && touches.front().phase == TouchPhase::Ended; }
    Vec2 Wheel() const { return wheel; }

    bool HasFocus() const { return focused; }
    bool FocusChanged() const { return focusChanged; }
    std::span<const std::filesystem::path> DroppedFiles() const { return droppedFiles; }
    bool CloseRequested() const { return closeRequested; }

private:
    using Keys = std::bitset<static_cast<size_t>(Key::F11) + 1>;

    static size_t Index(Key key) { return static_cast<size_t>(key); }

    // Each returns false when the event has to wait for the next frame.
    bool Apply(const FingerEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const FocusEvent& event);
    bool Apply(const FileDropEvent& event);
    bool Apply(const CloseEvent& event);

    std::deque<InputEvent> queue;
    Keys held, pressed, released;
    std::vector<Keystroke> keystrokes;
    std::vector<Touch> touches;
    std::vector<std::filesystem::path> droppedFiles;
    Vec2 pointer, wheel;
    bool focused = true;
    bool focusChanged = false;
    bool closeRequested = false;
};

// The running game's input. It advances with each frame, and passes a change of focus or a close on to Application.
InputState& Input();

}  // namespace Engine
