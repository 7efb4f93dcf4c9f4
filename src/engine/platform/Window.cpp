#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/render/Bitmap.h"

namespace Engine {
namespace {

constexpr Vec2i kSmallestSize{480, 270};

[[noreturn]] void Fail(std::string_view problem) {
    throw DisplayError(fmt::format("{} ({}).", problem, SDL_GetError()));
}

// With no display, SDL falls back on a driver that shows nothing.
bool IsBlindByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

// The size of that shape that the display's usable area holds: panels and docks aside.
Vec2i FitDisplay(Vec2i size) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return size;
    const float scale = std::min({1.f, static_cast<float>(usable.w) / static_cast<float>(size.x),
                                  static_cast<float>(usable.h) / static_cast<float>(size.y)});
    return glm::max(Vec2i(glm::floor(Vec2(size) * scale)), kSmallestSize);
}

}  // namespace

struct Window::Handles {
    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // The size that it has when it does not fill the screen, in the desktop's units.
    Vec2i windowed;
    bool fullscreen = false;
};

bool Window::Exists() {
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext();
}

Window::Window(const Settings& settings) : handles(std::make_unique<Handles>()) {
    if (settings.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events that signals would be turned into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Without that folder the Wayland library cannot start, and prints an error of its own when tried.
        if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        // Through GLX, a missing driver ends the process in an X error of many lines; EGL reports it as a failure.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    }
    handles->videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!handles->videoStarted) Fail("There is no display to open a window on");
    if (!settings.offscreen && IsBlindByAccident()) throw DisplayError("There is no display to open a window on.");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // Frames are drawn in a texture and only copied to the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    constexpr Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    handles->windowed = settings.fitDisplay ? FitDisplay(settings.size) : settings.size;
    handles->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       handles->windowed.x, handles->windowed.y, flags);
    if (handles->window) handles->context = SDL_GL_CreateContext(handles->window);
    if (!handles->context) Fail("OpenGL ES 3 is not available");
    SDL_SetWindowMinimumSize(handles->window, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    SetFullscreen(settings.fullscreen);
}

Window::~Window() = default;

Vec2i Window::Size() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(handles->window, &size.x, &size.y);
    return glm::max(size, 1);
}

bool Window::IsFullscreen() const {
    return handles->fullscreen;
}

void Window::SetIcon(const Bitmap& picture) {
    // SDL copies the pixels, and never writes to them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.Pixels().data()), picture.Width(),
                                           picture.Height(), 32, picture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(handles->window, surface);
    SDL_FreeSurface(surface);
}

// The window itself covers the whole display, without a frame: a desktop with no window manager, which would ignore
// a request to fill the screen, shows it so as well.
void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == handles->fullscreen) return;
    SDL_Window* window = handles->window;
    SDL_Rect screen{};
    if (fullscreen && SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &screen) != 0) return;
    if (fullscreen) handles->windowed = WindowedSize();
    handles->fullscreen = fullscreen;
    SDL_SetWindowBordered(window, fullscreen ? SDL_FALSE : SDL_TRUE);
    SDL_SetWindowResizable(window, fullscreen ? SDL_FALSE : SDL_TRUE);
    if (fullscreen) {
        SDL_SetWindowPosition(window, screen.x, screen.y);
        SDL_SetWindowSize(window, screen.w, screen.h);
    } else {
        SDL_SetWindowSize(window, handles->windowed.x, handles->windowed.y);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_RaiseWindow(window);
}

Vec2i Window::WindowedSize() const {
    if (handles->fullscreen) return handles->windowed;
    Vec2i size;
    SDL_GetWindowSize(handles->window, &size.x, &size.y);
    return size;
}

void Window::Swap() {
    SDL_GL_SwapWindow(handles->window);
}

}  // namespace Engine
