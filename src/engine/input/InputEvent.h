// What a player can do to the game. The window, the driver and tests all speak through these.
// Positions are in pixels from the screen's bottom left corner.
#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "engine/math/Vector.h"

namespace Engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Space, Escape, Return, Backspace, Delete, Home, End, F1, F11
};
// clang-format on

// The mouse is this finger while its left button is down.
inline constexpr int kMouseFinger = 0;

struct FingerEvent {
    enum class Action { Down, Move, Up };

    Action action;
    Vec2 position;
    int finger = kMouseFinger;
};

struct KeyEvent {
    // A repeat edits text, but is no new press.
    enum class Action { Down, Repeat, Up };

    Action action;
    Key key;
};

struct TextEvent {
    std::string text;
};

struct WheelEvent {
    Vec2 notches;  // +y is away from the player
    Vec2 position;
};

struct FocusEvent {
    bool focused;
};

struct FileDropEvent {
    std::filesystem::path file;
};

struct CloseEvent {};

using InputEvent = std::variant<FingerEvent, KeyEvent, TextEvent, WheelEvent, FocusEvent, FileDropEvent, CloseEvent>;

}  // namespace Engine
