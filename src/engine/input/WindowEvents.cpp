/*
 * Drains SDL's event queue and posts the events the game uses to the given InputState as
 * InputEvents. PumpWindowEvents sorts them by type and hands them to a Post helper, or posts text,
 * dropped files and closing itself. Mouse, wheel and touch positions all pass through
 * FractionToPixels, which works in drawable pixels. Mouse and touch share FingerEvent, so the
 * finger number has to keep them apart.
 */
#include "engine/input/WindowEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace Engine {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

std::optional<Key> KeyOf(SDL_Keycode code) {
    // SDL's letter codes and Key's letters both run from A to Z without gaps, so the offset
    // carries over: SDLK_c gives Key::A + 2, which is Key::C. Reordering the letters in Key breaks
    // this.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_F1: return Key::F1;
        case SDLK_F11: return Key::F11;
        default: return std::nullopt;
    }
}

// From fractions of the window, measured from its top left corner.
Vec2 FractionToPixels(Uint32 windowId, Vec2 fraction) {
    Vec2i size;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // SDL counts y downwards, so it is flipped: (0.25, 0.25) in 800 x 600 pixels becomes (200,
    // 450).
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(size);
}

// A dense display has several pixels to each of the window's points.
Vec2 PointToPixels(Uint32 windowId, Vec2i point) {
    // Starts at 1 so that a missing window does not divide by zero.
    Vec2i size(1);
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &size.x, &size.y);
    // The half aims at the middle of the point. With 100 points across 200 pixels, point 10 gives
    // 10.5 / 100 * 200 = 21.
    return FractionToPixels(windowId, (Vec2(point) + 0.5f) / Vec2(size));
}

void PostMouseButton(InputState& input, const SDL_MouseButtonEvent& event) {
    // SDL also reports touches as mouse events under this id. PostFinger posts those touches, so
    // they would arrive twice.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    input.Post(FingerEvent{event.state == SDL_PRESSED ? FingerEvent::Action::Down : FingerEvent::Action::Up,
                           PointToPixels(event.windowID, {event.x, event.y})});
}

void PostMouseMotion(InputState& input, const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    input.Post(FingerEvent{FingerEvent::Action::Move, PointToPixels(event.windowID, {event.x, event.y})});
}

void PostWheel(InputState& input, const SDL_MouseWheelEvent& event) {
    input.Post(
        WheelEvent{{event.preciseX, event.preciseY}, PointToPixels(event.windowID, {event.mouseX, event.mouseY})});
}

void PostFinger(InputState& input, const SDL_TouchFingerEvent& event, FingerEvent::Action action) {
    // A touch pad reports its fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    constexpr SDL_FingerID kFingerIds = 1 << 30;
    // Number 0 belongs to the mouse, so touches start at 1. Keeping 30 bits of SDL's 64-bit id
    // makes the largest number 2^30, which fits an int; ids that differ only above those bits
    // share a number.
    const int finger = kMouseFinger + 1 + static_cast<int>(event.fingerId & (kFingerIds - 1));
    input.Post(FingerEvent{action, FractionToPixels(event.windowID, {event.x, event.y}), finger});
}

void PostKey(InputState& input, const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        // Ctrl+V becomes text in place of a key press, and holding it pastes again on each repeat.
        // The clipboard string is the caller's to free, which SdlText does once TextEvent has
        // copied it.
        input.Post(TextEvent{SdlText(SDL_GetClipboardText(), SDL_free).get()});
    } else if (const auto key = KeyOf(event.keysym.sym)) {
        using enum KeyEvent::Action;
        input.Post(KeyEvent{!down ? Up : event.repeat ? Repeat : Down, *key});
    }
}

void PostWindowChange(InputState& input, const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.Post(FocusEvent{true});
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Post(FocusEvent{false});
}

}  // namespace

void PumpWindowEvents(InputState& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: PostMouseButton(input, event.button); break;
            case SDL_MOUSEMOTION: PostMouseMotion(input, event.motion); break;
            case SDL_MOUSEWHEEL: PostWheel(input, event.wheel); break;
            case SDL_FINGERDOWN: PostFinger(input, event.tfinger, FingerEvent::Action::Down); break;
            case SDL_FINGERMOTION: PostFinger(input, event.tfinger, FingerEvent::Action::Move); break;
            case SDL_FINGERUP: PostFinger(input, event.tfinger, FingerEvent::Action::Up); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: PostKey(input, event.key); break;
            case SDL_TEXTINPUT: input.Post(TextEvent{event.text.text}); break;
            case SDL_WINDOWEVENT: PostWindowChange(input, event.window); break;
            // The receiver of a drop event owns its path and must free it with SDL_free.
            case SDL_DROPFILE: input.Post(FileDropEvent{SdlText(event.drop.file, SDL_free).get()}); break;
            case SDL_QUIT: input.Post(CloseEvent{}); break;
            default: break;
        }
    }
}

}  // namespace Engine
