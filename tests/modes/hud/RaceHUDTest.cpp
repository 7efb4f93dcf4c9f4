/*
 * Checks what the player sees and hears during a race: time texts, lap banner, place, pause,
 * low-time warning, popups, the panel at the end and the map. The text and pace functions are
 * tested alone; the rest runs in a started race, where tests move or park the player's kart, raise
 * events and let time pass. Parts of the HUD are looked up by name at each call, so the helpers
 * also work after a new scene has loaded. The expected texts are Spanish, as no test here switches
 * the language.
 */
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "framework/events/EventManager.h"
#include "modes/hud/MiniMap.h"
#include "modes/hud/RaceHUDPanel.h"
#include "modes/hud/RaceReadouts.h"
#include "race/track/Playfield.h"
#include "support/RaceTest.h"

namespace ZurazUdez {
namespace {

using testing::IsEmpty, testing::SizeIs;

TEST(RaceReadouts, WritesAndJudgesTimes) {
    // ClockText cuts to hundredths, so 59.999 stays at 99, and a time just below zero shows as
    // zero. RaceTimeText rounds to milliseconds, so 59.9999 carries into the next minute.
    EXPECT_EQ(ClockText(75.456f), "01:15:45");
    EXPECT_EQ(ClockText(59.999f), "00:59:99");
    EXPECT_EQ(ClockText(-0.01f), "00:00:00");
    EXPECT_EQ(RaceTimeText(75.456f), "01:15:456");
    EXPECT_EQ(RaceTimeText(59.9999f), "01:00:000");
    // Milliseconds below 100 keep their leading zeros, beside a time with three digits of its own.
    EXPECT_EQ(RaceTimeText(154.083f), "02:34:083");
    EXPECT_EQ(RaceTimeText(147.117f), "02:27:117");
    EXPECT_EQ(RaceTimeText(0.007f), "00:00:007");

    EXPECT_EQ(TimeAttackPace(30.01f), Pace::Good);
    EXPECT_EQ(TimeAttackPace(15.01f), Pace::Tight);
    // The limits belong to the worse side: 15 seconds exactly is already Bad, 15.01 is still
    // Tight.
    EXPECT_EQ(TimeAttackPace(15), Pace::Bad);
    EXPECT_EQ(CoinHuntPace(40, {40, 50}), Pace::Tight);
    EXPECT_EQ(CoinHuntPace(40, {40, 40}), Pace::Bad);
}

class RaceHUDTest : public RaceTest {
protected:
    static RaceHUDPanel& Hud() { return *Ref(FindComponent<RaceHUDPanel>()); }
    static SceneObject& Part(std::string_view name) { return *Ref(Hud().Object().FindDescendant(name)); }
    // Both are required, as time could stand still without a menu and the menu could open while
    // the race runs on.
    static bool IsPaused() { return Time::Scale() == 0 && Part("Pause Menu").IsActive(); }
    // A banner in which no text is found counts as empty, so callers can compare with an empty
    // string.
    static std::string Banner() {
        const Text* title = Part("Lap Banner").GetComponentInChildren<Text>();
        return title ? title->GetText() : "";
    }

    // Focus is back before the frame runs, so a pause seen afterwards was caused by the loss and
    // outlasted the return.
    void LoseAndRegainFocus() {
        Application::SetFocus(false);
        Application::SetFocus(true);
        RunFrames(1);
    }
};

TEST_F(RaceHUDTest, AnnouncesEachLapButNotTheFinish) {
    StartRace();
    // Each banner must be up one second after its lap begins and gone at 3.5 seconds. The last row
    // expects nothing, because the finish has no banner.
    for (const auto& [laps, banner] :
         {std::pair{0, "Vuelta 1 de 3"}, {1, "Vuelta 2 de 3"}, {2, "¡Última vuelta!"}, {3, ""}}) {
        if (laps > 0) Carry(Player(), laps);
        RunSeconds(1);
        EXPECT_EQ(Banner(), banner);
        RunSeconds(2.5f);
        EXPECT_EQ(Banner(), "");
    }
    EXPECT_EQ(Part("Laps").GetComponentInChildren<Text>()->GetText(), "3/3");
}

TEST_F(RaceHUDTest, ShowsThePlaceFromTheStartSignalOn) {
    StartRace();
    // Holding the component by reference lets the same variable show the later text and colour.
    // The player starts sixth of six, and half a lap puts the kart in front of the others.
    const Text& place = *Part("Rank").GetComponentInChildren<Text>();
    EXPECT_EQ(place.GetText(), "6");
    Carry(Player(), 0.5f);
    RunSeconds(0.2f);
    EXPECT_EQ(place.GetText(), "1");
    EXPECT_EQ(place.GetColor(), Color::FromBytes(229, 170, 42));
}

TEST_F(RaceHUDTest, ALostFocusPausesOnlyBetweenTheOverlayAndTheFinish) {
    Launch();
    // The race manager exists by now but the race has not started, which is the first of three
    // phases; the running race and the finished one follow.
    Await([] { return RaceManager::Current(); });
    LoseAndRegainFocus();
    EXPECT_EQ(Time::Scale(), 1);

    Await([] { return Race().HasGameStarted(); });
    LoseAndRegainFocus();
    EXPECT_TRUE(IsPaused());
    Input().PostKeyPress(Key::Escape);
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);

    // Shows that the button was there, which gives the check for its absence after the finish a
    // meaning.
    EXPECT_TRUE(FindObject("PauseButton"));
    Race().FinishRace();
    LoseAndRegainFocus();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(FindObject("PauseButton"));
}

TEST_F(RaceHUDTest, ALostFocusOnTheWayOutDoesNotFreezeTheNextScene) {
    StartRace();
    Hud().TogglePause(true);
    Hud().Restart();
    // The event lets the restart go on, so the focus is lost while the scene is already being
    // left. A pause at this point would leave the time scale at 0 and the next race would not
    // arrive.
    EventManager::TriggerEvent(EZurazUdezEvent::InterstitialAdFinish);
    LoseAndRegainFocus();
    AwaitNextRace();
}

TEST_F(RaceHUDTest, TheLowTimeWarningSoundsUntilAClockOrTheFinish) {
    StartRace(ERaceMode::TimeAttack);
    // A parked kart neither collects clocks nor finishes, so the timer alone decides when the
    // warning starts.
    Park(Player());
    const auto& warning = Hud().RequireComponent<AudioSource>();
    Await([&] { return warning.IsPlaying(); });
    EXPECT_NEAR(Stats().timer, 15, 0.05f);

    EventManager::TriggerEvent(EZurazUdezEvent::PlayerCollectedClock, 5.f);
    EXPECT_FALSE(warning.IsPlaying());
    // Waits for the time to run out; the sound must not carry on into the finished race.
    Await([] { return Race().IsGameFinished(); });
    RunFrames(2);
    EXPECT_FALSE(warning.IsPlaying());
}

TEST_F(RaceHUDTest, ANewStatPopupGetsItsOwnFullTime) {
    StartRace(ERaceMode::TimeAttack);
    Park(Player());
    const auto size = [] { return Part("Stat Popup").Pose().LocalScale().x; };
    // A popup is still full size after 1.4 s and gone after 1.9 s, so the second one arrives once
    // during the full size and once during the shrinking. If the first kept its own schedule, with
    // a gap of 1 s it would shrink the second after 0.9 s, before the check at 1.4 s.
    for (const float gap : {1.f, 1.6f}) {
        Hud().RaceStatUp(Color::White(), "+1");
        RunSeconds(gap);
        Hud().RaceStatUp(Color::White(), "+3");
        RunSeconds(1.4f);
        EXPECT_FLOAT_EQ(size(), 1);
        RunSeconds(0.5f);
        EXPECT_NEAR(size(), 0, 1e-4f);
    }
}

TEST_F(RaceHUDTest, OnlyARaceWithoutATicketEndsInTheRaceOverPanel) {
    StartRace();
    EventManager::TriggerEvent(EZurazUdezEvent::GameFinished);
    EXPECT_FALSE(FindObject("RaceOverPanel"));

    // From here on there is no ticket, which is what makes the panel appear at the finish.
    DestroyNow(FindObject("TrackData"));
    Race().FinishRace();
    ASSERT_TRUE(FindObject("RaceOverPanel"));
    FindObject("RaceOverPanel")->SendMessage("Restart");
    EXPECT_TRUE(FindObject("RaceModePanel"));
    EXPECT_THAT(Race().Karts(), IsEmpty());
}

TEST_F(RaceHUDTest, TheMapIsNorthUpAndHasAMarkerForEachKart) {
    StartRace();
    const auto& map = Part("MiniMap").RequireComponent<MiniMap>();
    const Bounds bounds = FindComponent<Playfield>()->GetBounds();
    const float width = RectTransform::Of(map.Object()).Size().x;
    // The map covers a square around the centre, 1.1 times as wide as the longer side of the
    // playfield. For a field of 200 by 100 the reach is 110, so a point 110 east and 55 north
    // lands at half the width to the right and a quarter up.
    const float reach = std::max(bounds.Size().x, bounds.Size().z) * 0.55f;
    const Vec3 northEast = map.GetMapPosition(bounds.Center() + Vec3(reach, 0, reach / 2));
    EXPECT_NEAR(northEast.x, width / 2, 0.1f);
    EXPECT_NEAR(northEast.y, width / 4, 0.1f);

    const auto& markers = map.Object().Children();
    // One child is not a marker; the other six belong to the karts, the player's being last.
    ASSERT_THAT(markers, SizeIs(1 + 6));
    EXPECT_LT(Distance(markers.back()->Pose().LocalPosition(), map.GetMapPosition(Player().Pose().Position())), 0.1f);
    const float arrow = markers.back()->Children().front()->Pose().LocalEulerAngles().z;
    // Yaw grows clockwise and the angle on the map counterclockwise, hence the minus sign: a yaw
    // of 90 gives -90. DeltaAngle treats 270 and -90 as equal.
    EXPECT_NEAR(DeltaAngle(arrow, -Player().Pose().EulerAngles().y), 0, 0.1f);

    Race().Restart();
    // The reference still points at the live list of children, so it shows that the markers of the
    // removed karts are gone.
    EXPECT_THAT(markers, SizeIs(1));
}

}  // namespace
}  // namespace ZurazUdez
