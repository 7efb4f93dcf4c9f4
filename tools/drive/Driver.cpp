/*
 * Runs the game frame by frame and turns the names of controls into taps. All waiting ends in
 * RunFrame, which keeps time, lets listeners and the autopilot act, and then steps the game. Input
 * is queued, and frames run until the queue is empty, so a call returns once the game has taken
 * it. Names are looked up in the scene tree afresh for each call, and no object is held from one
 * frame to the next. The clock and the random generator belong to the whole process, so a second
 * driver would reset them under the first.
 */
#include "drive/Driver.h"

#include "app/SceneNames.h"
#include "app/save/DataManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/DateTime.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Queries.h"
#include "engine/ui/Text.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "framework/localization/Localization.h"
#include "services/LaunchSettings.h"
#include "services/http/Http.h"

namespace ZurazUdez::Drive {
namespace {

constexpr int kDragFrames = 12;
constexpr int kFramesAtRest = 3;
// A control that only pulses or sways is as good as at rest.
constexpr float kRestingPixelsPerFrame = 2;

// The name is compared first, which spares most objects the building of a path. The slash put
// before both sides makes whole names match: "Shop/Back" fits "Menu/Shop/Back" but not
// "Menu/BigShop/Back", and it fits a root's own path too.
bool HasPathEnd(const SceneObject& object, std::string_view pathEnd) {
    return pathEnd.ends_with(object.Name()) && ("/" + object.Path()).ends_with(fmt::format("/{}", pathEnd));
}

std::vector<SceneObject*> ObjectsByPath(std::string_view pathEnd, Inactive inactive) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : Scenes::Roots()) {
        if (!root->IsActive() && inactive == Inactive::Skip) continue;
        root->Visit(inactive, [&](SceneObject& object) {
            if (HasPathEnd(object, pathEnd)) found.push_back(&object);
        });
    }
    return found;
}

// Of several, the first in the tree that a finger can hit.
std::optional<Vec2> PointOf(std::string_view control) {
    for (const SceneObject* object : ObjectsByPath(control, Inactive::Skip)) {
        if (const auto point = TapPoint(*object)) return point;
    }
    return std::nullopt;
}

// What is in reach already is taken without moving any list. Otherwise each match is scrolled to
// in turn, and the lists stay scrolled even when nothing is found.
std::optional<Vec2> ScrollToPointOf(std::string_view control) {
    if (const auto point = PointOf(control)) return point;
    for (SceneObject* object : ObjectsByPath(control, Inactive::Skip)) {
        ScrollIntoView(*object);
        if (const auto point = TapPoint(*object)) return point;
    }
    return std::nullopt;
}

WallClock::TimePoint ReadDate(const std::string& text) {
    const auto date = DateTime::Parse(text);
    if (!date) throw Failure(fmt::format("'{}' is not a date like 2027-01-06T10:00:00Z", text));
    // The clock counts from 1970, so the date becomes its distance from there:
    // 2027-01-06T10:00:00Z gives 1,799,229,600 seconds, held in microseconds.
    return WallClock::TimePoint(
        std::chrono::floor<std::chrono::microseconds>(*date - *DateTime::Parse("1970-01-01 00:00:00")));
}

}  // namespace

std::filesystem::path ProjectFolder() {
    return std::filesystem::canonical(ResourcesFolder()).parent_path();
}

Driver::Driver(DriverOptions driverOptions) : options(std::move(driverOptions)) {
    // A reference into the options, so that a temporary folder's path is kept there and Restart
    // launches on the same data.
    auto& folder = options.game.dataFolder;
    if (folder.empty()) folder = temporaryFolder.emplace().Path();
    if (!options.save.empty()) {
        std::filesystem::create_directories(folder);
        const auto saved = folder / DataManager::kFileName;
        // The folder's own save is never overwritten: it may be a player's.
        if (std::filesystem::exists(saved))
            throw Failure(
                fmt::format("{} holds a save already: give an empty data folder, or no --save", folder.string()));
        std::filesystem::copy_file(options.save, saved);
    }
    // Clock, seed and faults are all set before Launch, so that the game's first steps already run
    // under them.
    WallClock::Set(options.date.empty() ? WallClock::Now() : ReadDate(options.date));
    Random() = RandomGenerator(options.seed);
    if (options.storageFaults) StorageFaults::Arm(*options.storageFaults);
    Launch();
}

// The game shuts down while the driven clock still holds; only then does the clock follow the
// system again.
Driver::~Driver() {
    game.reset();
    WallClock::FollowSystem();
}

// The constructor and Restart both come through here, so the recording, the language and the
// listener are set up for each run of the game.
void Driver::Launch() {
    game.emplace(options.game);
    if (!options.record.empty()) Shared<AudioMixer>().SetDevice(AudioDevice::OpenRecording(options.record));
    Services::Launch().language = options.language;
    Localization::OnMissingText().Add(this, [](std::string_view key, std::string_view sheet) {
        Log::Error("There is no text '{}' in the sheet '{}'", key, sheet);
    });
}

// The clock, the random sequence, the armed faults and the autopilot are not set back here: they
// carry on from where the last run left them.
void Driver::Restart() {
    game.reset();
    Launch();
}

void Driver::RunFrame(bool draw) {
    if (Application::WantsToQuit()) throw Failure("the game has quit");
    KeepTime();
    // Listeners and the autopilot act before the game steps, so what they do counts in this same
    // frame.
    beforeFrame();
    if (autopilot) autopilot->Advance();
    game->RunFrame(draw);
}

void Driver::SetAutopilot(bool on, Skill skill) {
    // The old autopilot lets go before it is replaced or dropped, even when one is switched on
    // over another.
    if (autopilot) autopilot->LetGo();
    autopilot = on ? std::optional(Autopilot(skill)) : std::nullopt;
}

// The built-in backend answers in no game time at all, so that runs repeat. Any other server takes real time.
void Driver::KeepTime() {
    if (Services::Launch().backendIsBuiltIn) Services::Http().WaitFor(Services::Launch().backendUrl);
    if (options.realtime || Services::Http().IsInFlight()) {
        // The pacer may hand out several frames at once: given 3, this frame and the next two run
        // before it is asked again.
        if (framesInHand == 0) framesInHand = pacer.WaitForFrames();
        --framesInHand;
    }
    // The clock moves by one frame's length whatever the real time taken, so dates in the game
    // keep step with its frames.
    WallClock::Advance(std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(Time::kFrame)));
}

void Driver::Wait(float seconds) {
    for (int frames = RoundToInt(seconds * Time::kFramesPerSecond); frames > 0; --frames) RunFrame();
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what, float seconds) {
    // The condition is tested before each frame and once more after the last. With 0 seconds it is
    // tested once, and no frame runs.
    for (int frames = RoundToInt(seconds * Time::kFramesPerSecond); !condition(); --frames) {
        if (frames <= 0)
            throw Failure(fmt::format("waited {} s for {}, in \"{}\"", seconds, what, Scenes::ActiveName()));
        RunFrame();
    }
}

void Driver::UntilScene(std::string_view name, float seconds) {
    Until([&] { return Scenes::IsLoaded(name); }, fmt::format("the scene {}", name), seconds);
}

// Does not scroll, so a control further down a list counts as out of reach here, though Tap would
// find it.
bool Driver::CanReach(std::string_view control) const {
    return PointOf(control).has_value();
}

void Driver::Tap(std::string_view control) {
    const auto point = ScrollToPointOf(control);
    if (!point) {
        const bool exists = !ObjectsByPath(control, Inactive::Skip).empty();
        throw Failure(
            fmt::format("{} is {}", control, exists ? "covered, disabled or no control" : "not on the screen"));
    }
    // TapAt expects a picture's point and flips it again, so the two flips cancel out.
    TapAt(Flipped(*point));
}

void Driver::Press(std::string_view control, float seconds) {
    std::optional<Vec2> last;
    int framesAtRest = 0;
    const auto isReady = [&] {
        const auto point = ScrollToPointOf(control);
        // Three small moves in a row are needed, so the fourth sighting is the earliest that will
        // do: the first has nothing to compare with, and the next three count 1, 2, 3. A move of 2
        // pixels or more, or losing sight of the control, starts the count again.
        framesAtRest = point && last && Distance(*point, *last) < kRestingPixelsPerFrame ? framesAtRest + 1 : 0;
        last = point;
        return framesAtRest == kFramesAtRest;
    };
    Until(isReady, fmt::format("the control {}", control), seconds);
    // No frame runs between the last check and this tap, so the control is still where it was
    // found.
    Tap(control);
}

void Driver::ReachHome() {
    // All of them have opened by then, because game time stands still while the backend works.
    constexpr float kOpeningSeconds = 1.2f, kClosingSeconds = 0.1f;
    UntilScene(kMainMenuScene);
    Wait(kOpeningSeconds);
    if (CanReach("Okay")) Press("Okay");
    if (CanReach("ClaimDailyReward")) {
        // These open one after another, and Press waits for each to appear and settle.
        for (const char* control : {"ClaimDailyReward", "CollectReward", "CloseCalendar"}) Press(control);
    }
    for (const char* control : {"NameLater", "CloseNews"}) {
        Wait(kClosingSeconds);
        if (CanReach(control)) Press(control);
    }
}

void Driver::TapAt(Vec2 point) {
    Input().PostTap(Flipped(point));
    RunUntilInputIsTaken();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Send(FingerEvent{FingerEvent::Action::Down, Flipped(from)});
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Each move is sent by itself and runs at least one frame, so the game sees a path and not
        // a jump: over 120 pixels, 12 steps of 10. The last step lands on `to`, where the finger
        // then lifts.
        Send(FingerEvent{FingerEvent::Action::Move, Flipped(Lerp(from, to, static_cast<float>(frame) / kDragFrames))});
    }
    Send(FingerEvent{FingerEvent::Action::Up, Flipped(to)});
}

void Driver::PressKey(Key key) {
    Input().PostKeyPress(key);
    RunUntilInputIsTaken();
}

void Driver::Send(InputEvent event) {
    Input().Post(std::move(event));
    RunUntilInputIsTaken();
}

// Stops when the game wants to quit, because RunFrame would throw: a tap that closes the game
// returns normally.
void Driver::RunUntilInputIsTaken() {
    while (Input().HasQueuedEvents() && !Application::WantsToQuit()) RunFrame();
}

bool Driver::Shows(std::string_view text) const {
    return std::ranges::any_of(VisibleTexts(), [&](const Text* label) { return Contains(label->GetText(), text); });
}

void Driver::Shoot(const std::filesystem::path& file) {
    // A bare file name has no parent, and there is then no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!Shared<Graphics>().Screenshot().SavePng(file)) throw Failure(file.string() + " cannot be written");
}

// Its own inverse: on a screen 720 high, y 100 becomes 620, and 620 becomes 100.
Vec2 Driver::Flipped(Vec2 point) {
    return {point.x, static_cast<float>(Shared<Screen>().size.y) - point.y};
}

SceneObject& Driver::FindByPath(std::string_view pathEnd) {
    const auto found = ObjectsByPath(pathEnd, Inactive::Include);
    if (found.empty()) throw Failure(fmt::format("there is no object {}", pathEnd));
    const auto active = std::ranges::find_if(found, &SceneObject::IsActive);
    // With no active match, the first in the tree is given.
    return active == found.end() ? *found.front() : **active;
}

}  // namespace ZurazUdez::Drive
