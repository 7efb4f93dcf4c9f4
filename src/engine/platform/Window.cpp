#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>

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

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    handles->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.size.x, settings.size.y, flags);
    if (handles->window) handles->context = SDL_GL_CreateContext(handles->window);
    if (!handles->context) Fail("OpenGL ES 3 is not available");
    SDL_SetWindowMinimumSize(handles->window, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

Vec2i Window::Size() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(handles->window, &size.x, &size.y);
    return glm::max(size, 1);
}

bool Window::IsFullscreen() const {
    return SDL_GetWindowFlags(handles->window) & SDL_WINDOW_FULLSCREEN;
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

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(handles->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Swap() {
    SDL_GL_SwapWindow(handles->window);
}

}  // namespace Engine
