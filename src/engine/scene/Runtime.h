// One run of the game: it owns all scenes and all shared state, and steps frames. One exists at a time.
// Ending it quits as closing the window does: the quit hooks run, then everything is destroyed.
#pragma once

#include <filesystem>

#include "engine/scene/Shared.h"

namespace Engine {

class Runtime {
public:
    explicit Runtime(std::filesystem::path dataFolder);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    // 1/60 s of the game. Whether it is drawn makes no difference to what happens in it.
    void RunFrame(bool draw = false);
};

// Where saves, preferences and the like are kept.
const std::filesystem::path& DataFolder();

namespace Application {

std::string_view Version();

// The program ends the run after this frame.
void Quit();
bool WantsToQuit();
// From the quit hooks on.
bool IsQuitting();

bool HasFocus();
// Runs the components' focus and pause hooks when it changes.
void SetFocus(bool hasFocus);

// Whether the developer's keys and panel work.
bool IsDeveloperMode();
void SetDeveloperMode(bool on);

// The most frames a second that are drawn.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
int64_t DrawnFrames();

}  // namespace Application

}  // namespace Engine
