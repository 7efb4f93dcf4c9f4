// zuraz: the game, in a window.
#include <CLI/CLI.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/input/WindowEvents.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Component.h"
#include "engine/storage/Preferences.h"
#include "programs/launch/FramePacer.h"
#include "programs/launch/GameRun.h"
#include "services/LaunchSettings.h"

namespace ZurazUdez {
namespace {

// The picture that the desktop entry installs as the game's icon.
void ShowIcon(Window& window) {
    constexpr int kIconPixels = 128;
    const std::optional<std::string> text = ReadFile(ResourcesFolder() / "App/Game Icon.svg");
    // A missing or unreadable picture only leaves the window without this icon; the game goes on.
    const std::optional<Bitmap> icon = text ? Bitmap::FromSvg(*text, {kIconPixels, kIconPixels}) : std::nullopt;
    if (icon) window.SetIcon(*icon);
}

// The window's size and whether it fills the screen, kept in the data folder from one run to the next.
constexpr std::string_view kWidth = "width", kHeight = "height", kFullscreen = "fullscreen";

Window::Settings WindowSettings(const GameOptions& options, const Preferences& kept) {
    Window::Settings settings{.title = "Zuraz Udez", .size = options.size, .fullscreen = options.fullscreen};
    // The kept flag can only switch fullscreen on. With a kept 0, --fullscreen still holds.
    if (kept.GetInt(kFullscreen) != 0) settings.fullscreen = true;
    // A size given on the command line wins: neither the kept size nor the fitting to the display
    // applies to it.
    if (options.sizeChosen) return settings;
    const Vec2i keptSize{kept.GetInt(kWidth), kept.GetInt(kHeight)};
    // Both sides must be positive, or the default size from the options stays.
    if (glm::all(glm::greaterThan(keptSize, Vec2i(0)))) settings.size = keptSize;
    settings.fitDisplay = true;
    return settings;
}

void Keep(const Window& window, Preferences& kept) {
    const Vec2i size = window.WindowedSize();
    kept.SetInt(kWidth, size.x);
    kept.SetInt(kHeight, size.y);
    kept.SetInt(kFullscreen, window.IsFullscreen());
    kept.Save();
}

void Play(const GameOptions& options) {
    // The order matters: the lock guards the folder before window.json is read from it, and then
    // moves into the game. The game is declared after the window, so it is destroyed first.
    Engine::FolderLock lock(options.dataFolder);
    Preferences kept(options.dataFolder / "window.json");
    Window window(WindowSettings(options, kept));
    ShowIcon(window);
    GameRun game(options, std::move(lock));
    Services::Launch().mayOpenBrowser = true;
    Shared<Graphics>().ShowIn(window);
    Shared<AudioMixer>().SetDevice(AudioDevice::OpenSpeakers());

    FramePacer pacer;
    while (!Application::WantsToQuit()) {
        // Asks for as many fixed frames as one drawn picture spans: at 60 frames per second and a
        // target of 30, that is 2. The max keeps a target of 0 from dividing by zero.
        int frames = pacer.WaitForFrames(Time::kFramesPerSecond / std::max(1, Application::TargetFrameRate()));
        PumpWindowEvents(Input());
        while (frames-- > 0 && !Application::WantsToQuit()) {
            // Only the last frame of a batch is drawn. With 3 due, `frames` reads 2, 1 and 0 here,
            // and the 0 draws.
            game.RunFrame(frames == 0);
            if (!Input().WasPressed(Key::F11)) continue;
            window.SetFullscreen(!window.IsFullscreen());
            // Saved at once, as well as on quitting, so the choice outlasts a run that ends badly.
            Keep(window, kept);
        }
    }
    Keep(window, kept);
}

}  // namespace
}  // namespace ZurazUdez

int main(int argc, char** argv) {
    ZurazUdez::GameOptions options{.dataFolder = ZurazUdez::DefaultDataFolder()};
    CLI::App app("Zuraz Udez, a kart racer.", "zuraz");
    options.AddTo(app);
    // Returns from main by itself after --help, --version or a bad option, so no lock is taken and
    // no window opens.
    CLI11_PARSE(app, argc, argv);

    try {
        ZurazUdez::Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Engine::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
