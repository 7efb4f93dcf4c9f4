/*
 * Plays the tutorial race up to a chosen hint and checks how hints, pausing and skipping act on
 * the time scale and on each other. PlayUntil resets the saved progress, loads the scene and
 * answers hints until the wanted one appears, leaving that one open. The last test builds its own
 * small hints and buttons to check how FTUEButton finds and presses its control.
 */
#include "modes/tutorial/FTUE.h"

#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"
#include "modes/tutorial/FTUEButton.h"
#include "race/kart/BaseKart.h"
#include "support/MenuTest.h"

namespace ZurazUdez {
namespace {

class RaceTutorial : public MenuTest {
protected:
    // Answers the hints before it.
    FTUE& PlayUntil(std::string_view hint) {
        Save().FTUE_Progress = 0;
        // The progress is reset and saved before the scene loads, so the lessons start from the
        // first.
        DataManager::SaveLocal();
        Scenes::Load(kTutorialScene);
        RunSeconds(1);
        FTUE& tutorial = *FindComponent<FTUE>();
        // While the hint is hidden, the right-hand side answers the current one and yields false,
        // so the polling goes on. Once it shows, the check stops short of OnContinue and leaves it
        // unanswered.
        EXPECT_TRUE(RunUntil([&] { return IsShown(hint) || (tutorial.OnContinue(), false); }, 60));
        return tutorial;
    }

    static bool IsShown(std::string_view hint) { return FindObject("FTUE")->FindChild(hint)->IsActive(); }
};

TEST_F(RaceTutorial, SkippingFromAFrozenHintLeavesTheMenuAtFullSpeed) {
    const Ref<TrackData> leftOver = &FinishRace("CupB", 0, 3, 50);
    FTUE& tutorial = PlayUntil("Drive");
    // The ticket of the earlier race must be destroyed by the time the tutorial runs.
    EXPECT_FALSE(leftOver);
    RunSeconds(1);
    ASSERT_EQ(Time::Scale(), 0);

    // Time is now held twice, by the hint and by the pause; skipping has to undo both or the menu
    // would stand still.
    tutorial.PauseTutorial(true);
    tutorial.SkipTutorial();
    RunSeconds(1);
    EXPECT_EQ(Scenes::ActiveName(), kMainMenuScene);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(SaveOnDisk().FTUE_Progress, kTutorialRaceDone);
}

TEST_F(RaceTutorial, ThinkingAboutSkippingHoldsTheTimeAndTheLessons) {
    FTUE& tutorial = PlayUntil("Drive");
    tutorial.OnContinue();
    RunFrames(5);
    tutorial.PauseTutorial(true);
    // RunSeconds goes on at a time scale of 0, so five seconds really pass in which the next
    // lesson could wrongly appear.
    RunSeconds(5);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(IsShown("SpeedingUp"));
    tutorial.PauseTutorial(false);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RaceTutorial, AKartThatFreezesInTheAirCanStillDrift) {
    PlayUntil("Drift");
    RunSeconds(1);
    // The kart is put in the air while the hint has time stopped, so it cannot land before the
    // drift keys arrive.
    BaseKart::PlayerKart()->SetGrounded(false);
    // A short press followed by a held key makes the drift gesture.
    Input().PostKeyPress(Key::Right);
    RunFrames(4);
    Input().Post(KeyEvent{KeyEvent::Action::Down, Key::Right});
    RunSeconds(1);
    EXPECT_TRUE(IsShown("HoldDrift"));
    EXPECT_EQ(Time::Scale(), 0.5f);
}

// A hint never traps the player: it closes at a tap whether or not its control is there to be pressed.
TEST_F(RaceTutorial, AHintPressesItsControlOnlyAtTheSpotAndClosesAtATapOnlyWithoutOne) {
    SceneObject& shelf = Build(R"({name: Shelf, children: [
        {name: First, RectTransform: {}, Button: {}},
        {name: Tile, RectTransform: {}, Button: {}, children: [{name: Part, RectTransform: {}, Button: {}}]},
        {name: Locked, RectTransform: {}, Button: {interactable: false}}]})");
    std::map<std::string, int> presses;
    for (Button* button : shelf.GetComponentsInChildren<Button>()) {
        button->onClick.Add(button, [&presses, button] { ++presses[button->Object().Name()]; });
    }
    // A path may name a button's parent, as Shelf leads to First, or a deeper descendant, as
    // Shelf/Part skips Tile. A button that is not interactable counts as no control.
    const struct {
        std::string target, pressed;
    } cases[] = {{"Missing", ""},       {"", ""},      {"Shelf", "First"}, {"Shelf/Part", "Part"},
                 {"Shelf/Nowhere", ""}, {"Locked", ""}};
    for (const auto& [target, pressed] : cases) {
        SCOPED_TRACE(target);
        presses.clear();
        SceneObject& hint =
            Build(fmt::format(R"({{Panel: {{startsHidden: false}}, children: [{{name: Tap, RectTransform: {{}},
            FTUEButton: {{buttonName: '{}', spot: Spot, cue: Cue}}, children: [{{name: Spot, RectTransform: {{}}}},
            {{name: Cue}}]}}]}})",
                              target));
        auto& spot = *hint.GetComponentInChildren<FTUEButton>();
        RunFrames(1);
        // The cue is there just when the hint has no control to press.
        EXPECT_EQ(FindObject("Cue") != nullptr, pressed.empty());
        // A tap elsewhere on the hint closes it only when there is no control to press.
        spot.OnPointerClick({});
        EXPECT_EQ(hint.IsActive(), !pressed.empty());
        EXPECT_TRUE(presses.empty());
        if (pressed.empty()) continue;
        spot.PressControl();
        EXPECT_FALSE(hint.IsActive());
        EXPECT_TRUE(spot.PressedControl());
        // The size is checked first because the lookup by name below would add a missing entry.
        EXPECT_EQ(presses.size(), 1);
        EXPECT_EQ(presses[pressed], 1);
        DestroyNow(&hint);
    }
}

}  // namespace
}  // namespace ZurazUdez
