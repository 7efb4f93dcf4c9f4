// The program's window with its OpenGL ES 3 context, or a context alone for drawing with no display.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/math/Vector.h"

namespace Engine {

class Bitmap;

// Its text is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Window {
public:
    struct Settings {
        std::string title;
        Vec2i size{1280, 720};
        // The size is made smaller, keeping its shape, where the display's usable area would not hold it.
        bool fitDisplay = false;
        bool fullscreen = false;
        bool offscreen = false;
    };

    // Whether any window's context is ready to be drawn with.
    static bool Exists();

    // Throws DisplayError when there is no display or no OpenGL ES 3.
    explicit Window(const Settings& settings);
    ~Window();

    // In pixels; it follows the player's resizing.
    Vec2i Size() const;
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    // In the desktop's units: the size that it has, or had before it filled the screen and will have again.
    Vec2i WindowedSize() const;
    // What the desktop shows beside the title and among the running programs.
    void SetIcon(const Bitmap& picture);
    void Swap();

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};

}  // namespace Engine
