/*
 * Queues posted events and turns them into the state of one frame. `Advance` clears what lasts a
 * single frame, then applies events in order until one cannot share the frame with those before
 * it. That event and all behind it wait, which keeps their order.
 */
#include "engine/input/Input.h"

#include "engine/scene/Runtime.h"

namespace Engine {

namespace {

struct InputSystem : FrameSystem {
    // Before all that read it.
    int Order() const override { return std::numeric_limits<int>::min(); }

    void ReadInput() override {
        // Must come first: the flags read below belong to the new frame.
        state.Advance();
        if (state.FocusChanged()) Application::SetFocus(state.HasFocus());
        if (state.CloseRequested()) Application::Quit();
    }

    InputState state;
};

}  // namespace

InputState& Input() {
    return Shared<InputSystem>().state;
}

// Takes two frames to play out, since the Up waits until the Down has been seen.
void InputState::PostTap(Vec2 position) {
    Post(FingerEvent{FingerEvent::Action::Down, position});
    Post(FingerEvent{FingerEvent::Action::Up, position});
}

void InputState::PostKeyPress(Key key) {
    Post(KeyEvent{KeyEvent::Action::Down, key});
    Post(KeyEvent{KeyEvent::Action::Up, key});
}

void InputState::Advance() {
    pressed.reset();
    released.reset();
    keystrokes.clear();
    droppedFiles.clear();
    wheel = Vec2(0);
    focusChanged = closeRequested = false;
    // An ended touch has been visible for its one frame. It goes before the queue is read, so that
    // its finger can begin anew.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }

    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!queue.empty() && std::visit(apply, queue.front())) queue.pop_front();
    if (!touches.empty()) pointer = touches.front().position;
}

bool InputState::Apply(const FingerEvent& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    // Without a touch, anything but a Down only moves the pointer, such as an Up that arrives
    // after a loss of focus ended the touch.
    if (touch == touches.end()) {
        if (event.action == FingerEvent::Action::Down) {
            touches.push_back({.finger = event.finger, .position = event.position});
        }
        pointer = event.position;
        return true;
    }
    // A beginning and an end each get a frame of their own, so even a move waits behind a new
    // touch.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;

    // Adds up the frame's moves: from 10 to 14 and then to 11 gives 1.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.action == FingerEvent::Action::Up ? TouchPhase::Ended : TouchPhase::Moved;
    return true;
}

bool InputState::Apply(const KeyEvent& event) {
    const size_t key = Index(event.key);
    const bool down = event.action == KeyEvent::Action::Down;
    // A repeat, or a Down of a key already held, leaves the key's state alone but still counts as
    // a keystroke.
    if (event.action != KeyEvent::Action::Repeat && held[key] != down) {
        // Down, Up, Down of one key therefore takes three frames.
        if (pressed[key] || released[key]) return false;
        held[key] = down;
        (down ? pressed : released).set(key);
    }
    if (event.action != KeyEvent::Action::Up) keystrokes.emplace_back(event.key);
    return true;
}

bool InputState::Apply(const TextEvent& event) {
    keystrokes.emplace_back(event.text);
    return true;
}

bool InputState::Apply(const WheelEvent& event) {
    wheel += event.notches;
    pointer = event.position;
    return true;
}

bool InputState::Apply(const FocusEvent& event) {
    if (event.focused == focused) return true;
    const bool justTouched = std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0;
    // A second change waits, and so does a loss of focus in the frame of a press or new touch,
    // which would otherwise end in the frame it began.
    if (focusChanged || (!event.focused && (pressed.any() || justTouched))) return false;
    focused = event.focused;
    focusChanged = true;
    if (focused) return true;

    // The releases will go to another window.
    released |= std::exchange(held, {});
    for (Touch& touch : touches) {
        // Read before the phase is overwritten: a touch that had already ended was truly released
        // and may still click.
        touch.interrupted = touch.phase != TouchPhase::Ended;
        touch.phase = TouchPhase::Ended;
    }
    return true;
}

bool InputState::Apply(const FileDropEvent& event) {
    droppedFiles.push_back(event.file);
    return true;
}

bool InputState::Apply(const CloseEvent&) {
    closeRequested = true;
    return true;
}

}  // namespace Engine
