// The real game with no display, stepped as fast as it goes and touched only as a player could touch it.
// Points are in the pixels of a picture of the screen: from its top left corner.
#pragma once

#include <functional>
#include <optional>

#include "drive/autopilot/Autopilot.h"
#include "engine/core/Files.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Component.h"
#include "engine/storage/StorageFaults.h"
#include "programs/launch/FramePacer.h"
#include "programs/launch/GameRun.h"

namespace ZurazUdez::Drive {

// What was asked of the game cannot be done, or did not come about.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    // With no data folder, a temporary one is used.
    GameOptions game;
    uint64_t seed = 1;
    // ISO 8601, UTC. Empty for the present.
    std::string date;
    std::string language = "EN";
    bool realtime = false;
    // A save file to start with.
    std::filesystem::path save;
    // A WAV file for all that is heard since the last launch.
    std::filesystem::path record;
    // Writes, fsyncs and renames of files that fail, or the call at which the process is killed, counted from the
    // driver's start.
    std::optional<StorageFaults::Plan> storageFaults;
};

// The top of the source tree, which holds the gallery's scripts and the fixtures.
std::filesystem::path ProjectFolder();

class Driver : public Referable {
public:
    static constexpr float kPatience = 60;

    explicit Driver(DriverOptions driverOptions);
    ~Driver() override;

    const DriverOptions& Options() const { return options; }
    // Quits as closing the window does, and launches again on the same data folder.
    void Restart();

    void RunFrame(bool draw = false);
    // These run unscaled time. The second fails, naming `what`, when the time is up.
    void Wait(float seconds);
    void Until(const std::function<bool()>& condition, std::string_view what, float seconds = kPatience);
    void UntilScene(std::string_view name, float seconds = kPatience);

    // A control is named by its object's name, or by any end of its path: "Shop/Back".
    bool CanReach(std::string_view control) const;
    // Scrolls to it. Fails if it is missing, covered or disabled.
    void Tap(std::string_view control);
    // Waits until it can be reached and has come to rest, and taps it.
    void Press(std::string_view control, float seconds = kPatience);
    // Waits for the main menu and answers what it opens with: claims the day's reward, and closes the news, the
    // request for a name and the notice that there is no backend.
    void ReachHome();
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void PressKey(Key key);
    // Runs frames until the game has taken it in.
    void Send(InputEvent event);
    // While it is on, a good player drives every race.
    void SetAutopilot(bool on, Skill skill = Skill::Good);

    // Whether a visible label contains it.
    bool Shows(std::string_view text) const;
    void Shoot(const std::filesystem::path& file);

    // Turns a picture's point into the screen's, and back.
    static Vec2 Flipped(Vec2 point);
    // Active or not; of several, an active one. Fails when there is none.
    static SceneObject& FindByPath(std::string_view pathEnd);

    // Raised before every frame, for whoever plays along.
    Signal<> beforeFrame;

private:
    void Launch();
    void KeepTime();
    void RunUntilInputIsTaken();

    DriverOptions options;
    std::optional<TemporaryFolder> temporaryFolder;
    std::optional<GameRun> game;
    std::optional<Autopilot> autopilot;
    FramePacer pacer;
    int framesInHand = 0;
};

}  // namespace ZurazUdez::Drive
