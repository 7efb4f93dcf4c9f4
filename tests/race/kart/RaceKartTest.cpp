// Karts on a real track.
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/ShownElements.h"
#include "race/camera/RaceCamera.h"
#include "race/kart/control/KartRaceUserController.h"
#include "support/EventRecorder.h"
#include "support/RaceTest.h"

namespace ZurazUdez {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum EZurazUdezEvent;

class RaceKartTest : public RaceTest {
protected:
    // The angle between the kart's heading and that of its current waypoint, both laid flat so
    // that a slope does not count as being off course.
    static float OffCourse(RaceKart& kart) {
        return Angle(Flattened(kart.Forward()), Flattened(kart.TrackProgress()->CurrentWaypoint()->Pose().Forward()));
    }
};

TEST_F(RaceKartTest, RivalsLapByThemselvesInBothDirectionsAndEaseOffAheadOfThePlayer) {
    for (const ERaceMode mode : {ERaceMode::WinTheRace, ERaceMode::Mirror}) {
        StartRace(mode);
        // With the player left at the start, the rivals soon lead, which is what makes them ease
        // off further down.
        Park(Player());
        float progress = Kart(1).RaceProgress();
        Await(
            [&] {
                // Compared at every check, so a jump of a whole lap at the line would show at
                // once. The wait ends a tenth into the second lap.
                EXPECT_NEAR(Kart(1).RaceProgress(), progress, 0.02f) << "progress never jumps, at the line neither";
                progress = Kart(1).RaceProgress();
                return progress > 1.1f;
            },
            75);
        ASSERT_EQ(Kart(1).GetLapTimes().size(), 1);
        // The rival has driven a tenth of a lap since it crossed the line, so its lap time has to
        // lie well behind the race clock.
        EXPECT_LT(Kart(1).GetLapTimes()[0], Race().raceTime - 2);
        // A spin slows a kart too, so a rival that has just been hit does not count as easing off.
        Await([] { return Kart(1).Speed() / Kart(1).maxSpeed < 0.95f && !Kart(1).IsHit(); }, 3);
        // Starts at 1 to leave out the player, whose parked kart makes no progress.
        for (size_t i = 1; i < Race().Karts().size(); ++i) {
            EXPECT_GT(Kart(i).RaceProgress(), 0.8f);
            EXPECT_EQ(Kart(i).RespawnCount(), 0);
        }
    }
}

TEST_F(RaceKartTest, TurningRoundRaisesTheWrongWayAlertAndThenTurnsTheKartAbout) {
    for (const ERaceMode mode : {ERaceMode::TimeTrial, ERaceMode::Mirror}) {
        StartRace(mode);
        EventRecorder alerts{PlayerDrivingWrongWay};
        RunSeconds(1.5f);
        // Keeps the player's controls from steering against the turn that the test makes.
        Player().RequireComponent<KartRaceUserController>().lockControls = true;
        Player().SetDirection(-Player().Forward());
        // The alert is due between 0.9 s and 1.3 s after the turn: none yet at the first check,
        // one at the second.
        RunSeconds(0.9f);
        EXPECT_THAT(alerts.Take(), IsEmpty());
        RunSeconds(0.4f);
        EXPECT_EQ(alerts.Take().size(), 1);
        RunSeconds(2);
        EXPECT_EQ(alerts.Take().size(), 1);
        EXPECT_LT(OffCourse(Player()), 30);
    }
}

TEST_F(RaceKartTest, AKartThatFallsOffIsPutBackAndOnlyThePlayersFallMovesTheCamera) {
    StartRace();
    EventRecorder resets{PlayerResetToTrack};
    const FreeLookRig& rig = *RaceCamera::Instance()->FreeLookCamera();
    // Neither has passed a gate yet.
    for (RaceKart* kart : {&Kart(5), &Player()}) {
        const Vec3 gate = kart->TrackProgress()->CurrentWaypoint()->Pose().Position();
        kart->Pose().SetPosition({gate.x, -30, gate.z});
        // Faces it backwards as well, so that the check of its course below shows that the heading
        // is restored with the place.
        kart->SetDirection(-kart->Forward());
        RunSeconds(0.35f);
        EXPECT_LT(Distance(kart->Pose().Position(), gate + kUp * 10.f), 2);
        // One line for both rounds: the rival's fall must leave the camera's mode alone, the
        // player's must change it. The rival goes first, while the camera is still untouched.
        EXPECT_EQ(rig.bindingMode == BindingMode::LockToTargetWithWorldUp, kart->IsPlayer());
        EXPECT_LT(OffCourse(*kart), 30);
    }
    RunSeconds(0.3f);
    EXPECT_EQ(rig.bindingMode, BindingMode::SimpleFollowWithWorldUp);
    // Two karts fell, but only the player's reset raises the event.
    EXPECT_THAT(resets.Take(), ElementsAre(PlayerResetToTrack));
}

TEST_F(RaceKartTest, TheArrowKeysSteerUntilTheFinishAndThenTheKartDrivesOnByItself) {
    StartRace(ERaceMode::TimeTrial);
    const Vec3 straightOn = Player().Forward();
    // The key is never lifted. It turns the kart about 35 degrees to the left in half a second,
    // and after the finish it must no longer steer.
    Input().Post(KeyEvent{KeyEvent::Action::Down, Key::Left});
    RunSeconds(0.5f);
    EXPECT_NEAR(SignedAngle(straightOn, Player().Forward(), kUp), -35, 10);

    // Starts the drive from half a lap, so more than 0.7 at the end means that the kart found its
    // way round by itself.
    Carry(Player(), 0.5f);
    Race().FinishRace();
    RunSeconds(15);
    EXPECT_GT(Player().RaceProgress(), 0.7f);
}

// Everyone stands still, so that only the player's thumbs turn the player's kart.
TEST_F(RaceKartTest, TapsOnTheItemButtonNeitherSteerNorDriftButTapsBesideItDo) {
    StartRace();
    for (BaseKart* kart : Race().Karts()) Park(*kart);
    // The item button comes in with the readouts, after the start.
    RunSeconds(1);
    const auto tapFourTimes = [&](Vec2 at) {
        const Vec3 before = Player().Forward();
        bool drifted = false;
        // The finger goes down at frames 0, 12, 24 and 36 and up six frames after each. The last
        // 30 frames give a late turn or drift time to show.
        for (int frame = 0; frame < 4 * 12 + 30; ++frame) {
            if (frame < 4 * 12 && frame % 6 == 0) {
                Input().Post(FingerEvent{frame % 12 ? FingerEvent::Action::Up : FingerEvent::Action::Down, at});
            }
            RunFrames(1);
            // Gathered in every frame, since a drift may be over before the taps are.
            drifted |= Player().IsDrifting();
        }
        return std::pair(SignedAngle(before, Player().Forward(), kUp), drifted);
    };
    // It takes a finger even while it has no item to give.
    const std::vector<ShownElement> shown = ShownOnScreen();
    const auto itemButton = std::ranges::find(shown, FindObject("PowerUpButton"), &ShownElement::object);
    ASSERT_NE(itemButton, shown.end());
    const Vec2 onItemButton = itemButton->VisibleBox().Center();
    const auto [turnOnButton, driftOnButton] = tapFourTimes(onItemButton);
    EXPECT_NEAR(turnOnButton, 0, 0.5f);
    EXPECT_FALSE(driftOnButton);

    // Same x as the button and so the same half of the screen; only the height differs, and the
    // very same taps now steer and drift.
    const auto [turnBeside, driftBeside] = tapFourTimes({onItemButton.x, Shared<Screen>().size.y / 2.f});
    EXPECT_GT(turnBeside, 20);
    EXPECT_TRUE(driftBeside);
}

}  // namespace
}  // namespace ZurazUdez
