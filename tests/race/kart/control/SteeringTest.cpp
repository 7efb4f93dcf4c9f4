/*
 * Checks the way from fingers and keys to steering commands in two halves. Play feeds a string of
 * held sides, tick by tick, to a TwoThumbSteering and gathers the drifts it starts and stops and
 * its last turn. The TouchInput tests post input events, run a frame so that they are taken in,
 * and read which sides are held.
 */
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "race/kart/control/TouchInput.h"
#include "support/UiTest.h"

namespace ZurazUdez {
namespace {

// One character for each twentieth of a second: the side that is held (`l`, `r`, or `b` for both), or `.` for none.
// From a `!` on, the controls are inverted.
struct Outcome {
    // In order, `R` or `L` for a drift begun and `.` for one ended: `r.rbl` gives `R.`.
    std::string drifts;
    float lastTurn = 0;
};

// Takes the steering by value, so each call starts from a fresh state and no tap carries over from
// the case before.
Outcome Play(std::string_view thumbs, TwoThumbSteering steering = TwoThumbSteering(), bool byFinger = false) {
    constexpr float kTick = 0.05f;
    SteeringSides sides;
    Outcome outcome;
    bool inverted = false;
    float now = 0;
    for (const char held : thumbs) {
        inverted |= held == '!';
        // An inversion takes no tick: the clock and the held sides stay as they are.
        if (held == '!') continue;
        const bool left = held == 'l' || held == 'b', right = held == 'r' || held == 'b';
        // A side is pressed only in the tick in which it becomes held. The right-hand side still
        // reads the sides of the tick before, as they are replaced only afterwards.
        sides = {{left, left && !sides.left.held, left && byFinger},
                 {right, right && !sides.right.held, right && byFinger}};
        const SteeringCommand command = steering.Advance(sides, inverted, now += kTick, kTick);
        if (command.startDrift != 0) outcome.drifts += command.startDrift > 0 ? "R" : "L";
        if (command.stopDrift) outcome.drifts += ".";
        outcome.lastTurn = command.turn;
    }
    return outcome;
}

TEST(TwoThumbSteering, TurnsWhileHeldAndDriftsOnADoubleTapUntilThatSideIsLetGo) {
    // In `r.r` the presses are 0.1 s apart and start a drift; in `r.....r` they are 0.3 s apart
    // and do not. Holding the other side too cuts the turn from 10 to 2.5 in a drift, and to 0
    // outside one. In `r.r!r.` the inversion neither ends nor mirrors the drift under way.
    const std::tuple<const char*, const char*, float> cases[] = {
        {"rrr", "", 10},      {"lb", "", 0},       {"r.l", "", -10},    {"r.....r", "", 10},
        {"r.rr", "R", 10},    {"l.ll.", "L.", 0},  {"r.rb", "R", 2.5f}, {"r.rbrbr", "R", 10},
        {"r.rbl", "R.", -10}, {"!r.rr", "L", -10}, {"r.r!r.", "R.", 0}};
    for (const auto& [thumbs, drifts, turn] : cases) {
        const Outcome outcome = Play(thumbs);
        EXPECT_EQ(outcome.drifts, drifts) << thumbs;
        EXPECT_EQ(outcome.lastTurn, turn) << thumbs;
    }
}

TEST(TwoThumbSteering, InTheArenaOnlyAKeySteersAgainstADriftMoreGently) {
    // A right drift with the left side held as well. Arena or finger alone leaves the gentler 2.5;
    // only both together give 0.
    const std::tuple<bool, bool, float> cases[] = {
        {false, false, 2.5f}, {false, true, 2.5f}, {true, false, 2.5f}, {true, true, 0}};
    for (const auto& [isArena, byFinger, turn] : cases) {
        EXPECT_EQ(Play("r.rb", TwoThumbSteering(isArena), byFinger).lastTurn, turn) << isArena << byFinger;
    }
}

using TouchInputTest = EngineTest;

TEST_F(TouchInputTest, EachHalfIsHeldByItsOwnFingerUntilThatLiftsOrTheFocusGoes) {
    Add<TouchInput>();
    const float middle = static_cast<float>(Shared<Screen>().size.x / 2);
    const auto heldAfter = [&](InputEvent event) {
        Input().Post(std::move(event));
        RunFrames(1);
        return std::pair(TouchInput::Sides().left.held, TouchInput::Sides().right.held);
    };
    using enum FingerEvent::Action;
    // The middle itself belongs to the left half; the right begins just beyond it.
    EXPECT_EQ(heldAfter(FingerEvent{Down, {middle, 9}, 0}), std::pair(true, false));
    EXPECT_EQ(heldAfter(FingerEvent{Down, {middle + 1, 9}, 1}), std::pair(true, true));
    // Finger 0 lifts over the right half, yet it is the left side that goes free: a side belongs
    // to the finger that took it, not to the place of the lift.
    EXPECT_EQ(heldAfter(FingerEvent{Up, {middle + 50, 9}, 0}), std::pair(false, true));
    EXPECT_EQ(heldAfter(KeyEvent{KeyEvent::Action::Down, Key::Left}), std::pair(true, true));
    EXPECT_EQ(heldAfter(FocusEvent{false}), std::pair(false, false));
}

using TouchInputOnTheInterface = UiTest;

TEST_F(TouchInputOnTheInterface, AFingerThatLandsOnAControlHoldsNoSideUntilItIsLifted) {
    Add<TouchInput>();
    Show("  - {name: Button, RectTransform: {anchor: BottomRight, size: [200, 200]}, Image: {}}");
    const Vec2 size = Shared<Screen>().size;
    const Vec2 onButton(size.x - 50, 50), right(size.x * 0.75f, size.y / 2), left(size.x / 4, size.y / 2);
    // For each step, the sides held, and ! for a press.
    std::vector<std::string> seen;
    const auto post = [&](FingerEvent::Action action, Vec2 at, int finger) {
        Input().Post(FingerEvent{action, at, finger});
        RunFrames(1);
        const SteeringSides sides = TouchInput::Sides();
        seen.push_back(fmt::format("{}{}{}", sides.left.held ? "l" : "", sides.right.held ? "r" : "",
                                   sides.left.pressed || sides.right.pressed ? "!" : ""));
    };
    using enum FingerEvent::Action;
    post(Down, onButton, 0);
    // Sliding off the button onto the right half still holds nothing; the finger has to lift and
    // land anew, as it does in the last step.
    post(Move, right, 0);
    post(Down, left, 1);
    post(Up, right, 0);
    post(Down, onButton, 0);
    post(Up, onButton, 0);
    post(Down, right, 0);
    EXPECT_THAT(seen, testing::ElementsAre("", "", "l!", "l", "l", "l", "lr!"));
}

}  // namespace
}  // namespace ZurazUdez
