#include "drive/Monkey.h"

#include "engine/core/WallClock.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Queries.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "race/flow/GameManager.h"
#include "services/rooms/Network.h"

namespace ZurazUdez::Drive {
namespace {

using namespace std::chrono_literals;

constexpr float kSecondsUntilStuck = 60;
constexpr float kSecondsBetweenLooks = 0.25f;
// A player in a race mostly drives, and waits through its countdown. The pause button is the one control on a race's
// screen, and a monkey that tapped it as readily as any menu's control would leave nearly every race by its menu, and
// so never finish one, nor reach the screens and lessons that finishing opens.
constexpr float kDrivingChance = 0.9f;
// Not every race goes well: now and then the player drives as a beginner does, and so loses or runs out of time, and
// the screens that follow a bad race are seen too.
constexpr float kBeginnerChance = 0.25f;
// Mostly a player's pace; now and then too quick for any animation, and now and then idle.
constexpr std::array kPauses{0.f, 0.05f, 0.3f, 0.5f, 0.5f, 1.f, 1.f, 4.f};
// Long enough for most races to be finished between two actions.
constexpr float kLongestDrive = 400;
// While the game reaches the room server, or joins or leaves a room, the screen offers little but the way back, and a
// player waits for it a while. Run as fast as it goes, the game sees that take a second or two.
constexpr float kLongestWaitForRooms = 10;
// Few of a player's taps undo all that the player has done. Tapped as readily as any other, the deletion of the account
// would turn every veteran into a new player a few hundred actions in, and leave the far-advanced screens unvisited.
constexpr std::array kSeldomTapped{std::string_view("ConfirmDeletion")};
constexpr float kSeldomChance = 0.05f;
// A player who comes upon a control that they have never tried mostly tries it before going back the way they came.
// With only the lesser tapped of two, a new control on a screen full of old ones is seldom picked before the monkey
// leaves, and the screens behind a chain of such steps, such as a room's start of the match, are hardly ever reached.
constexpr float kCuriosity = 0.6f;
// A swipe along a list, in parts of the screen's width or height; and how often it goes on towards the far end.
constexpr float kShortestSwipe = 0.1f, kLongestSwipe = 0.6f;
constexpr float kOnwardChance = 0.75f;
constexpr std::array kClockJumps{1min, 60min, 200min, 1500min, 4500min, -90min};
constexpr std::array kWords{
    "Ana", "25", "9", "1990", "Ñandú veloz", "<b>{0}</b>", "../x", " ", "correct horse battery"};

bool IsRaceRunning() {
    const GameManager* race = GameManager::Instance();
    return race && race->HasGameStarted() && !race->IsGameFinished() && Time::Scale() > 0;
}

// From the track's first frame to the finish, the countdown included.
bool IsRaceOn() {
    const GameManager* race = GameManager::Instance();
    return race && !race->IsGameFinished() && Time::Scale() > 0;
}

bool IsReachingRooms() {
    using enum Services::ClientState;
    const Services::ClientState state = Services::Rooms().State();
    return state == Connecting || state == Joining || state == Leaving;
}

class Monkey {
public:
    explicit Monkey(Driver& driver) : driver(driver), random(driver.Options().seed) { driver.SetAutopilot(true); }

    // False when it is stuck.
    bool Act() {
        WaitForRooms();
        if (!WaitForSomethingToDo()) return false;
        scenes.insert(Scenes::ActiveName());
        ChooseSkillForEachRace();
        (this->*PickAction())();
        Pass(random.Pick(kPauses));
        return true;
    }

    std::set<std::string> scenes;
    // How often each control that was seen has been tapped.
    std::map<std::string, int> taps;
    // Races and matches played to their end, whether won, lost or lapped out; not those left by the pause menu.
    int racesFinished = 0;

private:
    using Action = void (Monkey::*)();

    Action PickAction() {
        if (std::ranges::any_of(FindComponents<InputField>(), &InputField::IsEditing) && random.Chance(0.7f)) {
            return &Monkey::Type;
        }
        if (IsRaceOn() && random.Chance(kDrivingChance)) return &Monkey::Drive;
        constexpr std::pair<Action, float> kRarer[] = {
            {&Monkey::TapAnywhere, 0.06f}, {&Monkey::Drag, 0.05f},           {&Monkey::Scroll, 0.05f},
            {&Monkey::GoBack, 0.03f},      {&Monkey::LookAway, 0.02f},       {&Monkey::JumpInTime, 0.015f},
            {&Monkey::Type, 0.005f},       {&Monkey::CloseAndReopen, 0.003f}};
        for (const auto& [action, chance] : kRarer) {
            if (random.Chance(chance)) return action;
        }
        return &Monkey::TapControl;
    }

    bool WaitForSomethingToDo() {
        for (float waited = 0; waited < kSecondsUntilStuck; waited += kSecondsBetweenLooks) {
            if (IsRaceRunning() || !ReachableControls().empty()) return true;
            Pass(kSecondsBetweenLooks);
        }
        return false;
    }

    // The first action that finds a race on, its countdown included, decides how that race is driven.
    void ChooseSkillForEachRace() {
        const bool isRaceOn = IsRaceOn();
        if (isRaceOn && !wasRaceOn)
            driver.SetAutopilot(true, random.Chance(kBeginnerChance) ? Skill::Beginner : Skill::Good);
        wasRaceOn = isRaceOn;
    }

    void WaitForRooms() {
        for (float waited = 0; waited < kLongestWaitForRooms && IsReachingRooms(); waited += Time::kFrame) Step();
    }

    void Pass(float seconds) {
        for (int frames = RoundToInt(seconds * Time::kFramesPerSecond); frames > 0; --frames) Step();
        RestartIfQuit();
    }

    void Step() {
        RestartIfQuit();
        driver.RunFrame();
        CountFinishedRace();
    }

    void CountFinishedRace() {
        const GameManager* race = GameManager::Instance();
        const bool isFinished = race && race->IsGameFinished();
        if (isFinished && !wasFinished) ++racesFinished;
        wasFinished = isFinished;
    }

    void RestartIfQuit() {
        if (Application::WantsToQuit()) driver.Restart();
    }

    // Mostly one that it has never tapped, if there is one; else, of two controls drawn, the one that it has tapped
    // less. So it gets further into the menus.
    void TapControl() {
        auto controls = ReachableControls();
        for (const ReachableControl& control : controls) taps.try_emplace(control.object->Path(), 0);
        if (!random.Chance(kSeldomChance)) {
            std::erase_if(controls, [](const ReachableControl& control) {
                return std::ranges::find(kSeldomTapped, control.object->Name()) != kSeldomTapped.end();
            });
        }
        if (controls.empty()) return;
        const auto timesTapped = [&](const ReachableControl& control) { return taps[control.object->Path()]; };
        std::vector<ReachableControl> untried;
        std::ranges::copy_if(controls, std::back_inserter(untried),
                             [&](const ReachableControl& control) { return timesTapped(control) == 0; });
        const ReachableControl chosen =
            !untried.empty() && random.Chance(kCuriosity)
                ? random.Pick(untried)
                : std::ranges::min({random.Pick(controls), random.Pick(controls)}, {}, timesTapped);
        ++taps[chosen.object->Path()];
        Log::Debug("monkey: tap {}", chosen.object->Path());
        driver.TapAt(Driver::Flipped(chosen.point));
        if (random.Chance(0.1f)) driver.TapAt(Driver::Flipped(chosen.point));
    }

    void TapAnywhere() {
        Log::Debug("monkey: tap anywhere");
        driver.TapAt(AnyPoint());
    }

    void Drag() {
        Log::Debug("monkey: drag");
        const Vec2 from = AnyPoint();
        driver.Drag(from, AnyPoint());
    }

    // A player scrolls a list by swiping across its items, and more often on than back, which a drag between two points
    // anywhere seldom does: with only such drags, the far end of a long list, such as the later cups, is never reached.
    void Scroll() {
        // In the order of the screen, so that a seed plays the same way each time.
        std::vector<std::pair<const ScrollView*, std::vector<ReachableControl>>> lists;
        for (const ReachableControl& control : ReachableControls()) {
            const auto* list = control.object->GetComponentInParent<ScrollView>();
            if (!list) continue;
            auto known = std::ranges::find(lists, list, &decltype(lists)::value_type::first);
            if (known == lists.end()) known = lists.insert(known, {list, {}});
            known->second.push_back(control);
        }
        if (lists.empty()) return;
        const auto& [list, items] = random.Pick(lists);
        Log::Debug("monkey: scroll {}", list->Object().Path());
        const float shown =
            list->horizontal ? list->HorizontalNormalizedPosition() : list->VerticalNormalizedPosition();
        // Mostly towards the end that lies further off; 0 is the left or the bottom end. A finger that moves left shows
        // more of the right, and one that moves up more of the bottom.
        const bool towardsStart = (shown >= 0.5f) == random.Chance(kOnwardChance);
        const float sign = towardsStart == list->horizontal ? 1.f : -1.f;
        const Vec2 screen(Shared<Screen>().size);
        const Vec2 along = list->horizontal ? Vec2(screen.x, 0) : Vec2(0, screen.y);
        const Vec2 from = Driver::Flipped(random.Pick(items).point);
        const Vec2 to = from + along * sign * random.Float(kShortestSwipe, kLongestSwipe);
        driver.Drag(from, glm::clamp(to, Vec2(0), screen - 1.f));
    }

    void Type() {
        Log::Debug("monkey: type");
        driver.Send(TextEvent{random.Pick(kWords)});
        if (random.Chance(0.5f)) driver.PressKey(Key::Return);
    }

    void GoBack() {
        Log::Debug("monkey: back");
        driver.PressKey(Key::Escape);
    }

    void LookAway() {
        Log::Debug("monkey: focus off and on");
        driver.Send(FocusEvent{false});
        Pass(random.Pick(kPauses));
        driver.Send(FocusEvent{true});
    }

    // A player closes the game at any moment, in a race, a purchase or a lesson, and opens it again later.
    void CloseAndReopen() {
        Log::Debug("monkey: close and reopen");
        driver.Restart();
    }

    void JumpInTime() {
        Log::Debug("monkey: clock");
        WallClock::Advance(random.Pick(kClockJumps));
    }

    void Drive() {
        Log::Debug("monkey: drive");
        const int frames = RoundToInt(random.Float(0, kLongestDrive) * Time::kFramesPerSecond);
        for (int frame = 0; frame < frames && IsRaceOn(); ++frame) Step();
    }

    Vec2 AnyPoint() { return Vec2{random.Value(), random.Value()} * Vec2(Shared<Screen>().size); }

    Driver& driver;
    RandomGenerator random;
    bool wasRaceOn = false, wasFinished = false;
};

}  // namespace

Json RunMonkey(Driver& driver, int actions, const std::filesystem::path& pictureFolder) {
    Monkey monkey(driver);
    int done = 0;
    while (done < actions && monkey.Act()) ++done;

    const bool stuck = done < actions;
    if (stuck) Log::Error("The monkey is stuck in \"{}\" at time scale {}", Scenes::ActiveName(), Time::Scale());
    if (stuck && !pictureFolder.empty())
        driver.Shoot(pictureFolder / fmt::format("Stuck {}.png", driver.Options().seed));
    return {{"actions", done},
            {"errors", Log::ErrorCount()},
            {"stuck", stuck},
            {"controls_seen", monkey.taps.size()},
            {"races_finished", monkey.racesFinished},
            {"scenes", monkey.scenes}};
}

}  // namespace ZurazUdez::Drive
