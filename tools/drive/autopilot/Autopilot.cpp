#include "drive/autopilot/Autopilot.h"

#include "drive/autopilot/ArenaCourse.h"
#include "drive/autopilot/ItemTactics.h"
#include "engine/input/Input.h"
#include "multiplayer/match/MultiplayerMatchManager.h"
#include "race/flow/GameManager.h"
#include "race/items/KartPowerupUsage.h"
#include "race/kart/KartAlphaLocationInTrack.h"
#include "race/kart/control/KartRaceUserController.h"

namespace ZurazUdez::Drive {
namespace {

constexpr int kFramesPerLook = 8, kFramesPerItemPress = 45;
// How often a good player looks round to decide on its item.
constexpr int kFramesPerItemLook = 4;

// It steers as the road will run this many seconds on, and allows for the kart turning on for the second figure.
constexpr float kAnticipation = 0.12f, kOverrun = 0.06f;
// It aims to be in its lane this far ahead, but crosses the road no more steeply than that many degrees.
constexpr float kMergeDistance = 18, kSteepestMerge = 28;
// The errors, in degrees, that it puts up with before it presses, and before it presses against its own turning.
constexpr float kSlack = 1.5f, kCounterSlack = 5;
// In degrees a second.
constexpr float kTurningRate = 20;

// A drift is started for a bend of at least this many degrees within the time that it takes to charge.
constexpr float kDriftBend = 12;
// Degrees between where a drifting kart points and where it goes.
constexpr float kDriftSlip = 18;
// A drift is given up when it points the kart this many degrees too far into the bend.
constexpr float kOverturn = 22;
// It starts no drift from further to the inside than this.
constexpr float kDriftRoom = 16;
constexpr int kDoubleTapFrames = 5;

// How many times longer a beginner's looks are apart, and how many times greater their slack is.
constexpr int kBeginnerDullness = 6;

int Dullness(Skill skill) {
    return skill == Skill::Beginner ? kBeginnerDullness : 1;
}

}  // namespace

bool Autopilot::Thumb::HasJustPressed() const {
    return Time::RealNow() - lastPressTime < TwoThumbSteering::kDoubleTapSeconds + Time::kFrame;
}

void Autopilot::Thumb::Set(bool down) {
    if (std::exchange(isDown, down) == down) return;
    if (down) lastPressTime = Time::RealNow();
    Input().Post(KeyEvent{down ? KeyEvent::Action::Down : KeyEvent::Action::Up, key});
}

void Autopilot::LetGo() {
    for (Thumb* thumb : {&left, &right, &item}) thumb->Set(false);
    *this = Autopilot(skill);
}

void Autopilot::Advance() {
    BaseKart* const kart = BaseKart::PlayerKart();
    const GameManager* game = kart ? GameManager::Instance() : nullptr;
    if (!game || !game->HasGameStarted() || game->IsGameFinished() || Time::Scale() == 0) return LetGo();
    if (const auto match = MultiPlayer::MultiplayerMatchManager::Current()) {
        Steer(ArenaTurn(*kart, match->ArenaRadius()));
        return item.Set(Time::Frame() % kFramesPerItemPress == 0);
    }

    const auto* controller = &kart->RequireComponent<KartRaceUserController>();
    if (controller->invertControls != isConfused) {
        LetGo();
        isConfused = controller->invertControls;
        return;
    }

    const RoadView road(kart->Pose(), kart->AlphaLocationInTrack()->IsMirrorMode());
    if (Time::Frame() % (kFramesPerLook * Dullness(skill)) == 0) lane = ChooseLane(road, KeepsItem(*kart));
    const float error = HeadingError(*kart, road);
    if (driftSide == 0 && skill != Skill::Beginner) {
        driftSide = DriftWorthStarting(*kart, road, error);
        driftFrames = 0;
    }
    driftSide == 0 ? Steer(error) : Drift(*kart, error);
    item.Set(skill == Skill::Beginner ? Time::Frame() % kFramesPerItemPress == 0
                                      : !item.IsDown() && WantsItem(*kart, road));
}

bool Autopilot::KeepsItem(BaseKart& kart) const {
    const PowerupBase* held = kart.PowerupUsage()->PowerupPrefab();
    return skill == Skill::Good && held && IsKeptForDefence(TacticFor(held->powerUp));
}

bool Autopilot::WantsItem(BaseKart& kart, const RoadView& road) const {
    const KartPowerupUsage& usage = *kart.PowerupUsage();
    const PowerupBase* held = usage.PowerupPrefab();
    if (!held || usage.PowerupInstance() || Time::Frame() % kFramesPerItemLook != 0) return false;
    return IsTimeToUse(TacticFor(held->powerUp), Survey(kart, road));
}

float Autopilot::HeadingError(const BaseKart& kart, const RoadView& road) {
    const Vec3 forward = Flattened(kart.Forward());
    turnRate = Lerp(turnRate, SignedAngle(std::exchange(lastForward, forward), forward, kUp) / Time::kFrame, 0.4f);
    const float merge = ToDegrees(std::atan2(lane.right - road.Right(), kMergeDistance));
    return SignedAngle(forward, road.Direction(kart.Speed() * kAnticipation), kUp) +
           std::clamp(merge, -kSteepestMerge, kSteepestMerge) - turnRate * kOverrun;
}

void Autopilot::Steer(float error) {
    for (const float side : {-1.f, 1.f}) {
        Thumb& thumb = ThumbFor(side);
        const float slack = std::max(turnRate * side < -kTurningRate ? kCounterSlack : 0, kSlack * Dullness(skill));
        thumb.Set(thumb.IsDown() ? error * side > 0 : error * side > slack && !thumb.HasJustPressed());
    }
}

float Autopilot::DriftWorthStarting(BaseKart& kart, const RoadView& road, float error) const {
    if (lane.needsCare || !kart.IsGrounded() || kart.IsHit() || kart.Speed() < kart.maxSpeed / 2) return 0;
    const float reach = kart.Speed() * BaseKart::kDriftChargeSeconds;
    const float bend = road.Bend(0, reach);
    const float side = Sign(bend);
    const bool isInBend = std::abs(bend) > kDriftBend && road.Bend(0, reach / 3) * side > kDriftBend / 6;
    return isInBend && error * side > -kSlack && road.Right() * side < kDriftRoom ? side : 0;
}

void Autopilot::Drift(const BaseKart& kart, float error) {
    Thumb& inner = ThumbFor(driftSide);
    Thumb& outer = ThumbFor(-driftSide);
    if (!kart.IsDrifting() && ++driftFrames <= kDoubleTapFrames) {
        outer.Set(false);
        return inner.Set(!inner.IsDown());
    }
    const float stillToTurn = error * driftSide + kDriftSlip;
    const bool isCharged = kart.DriftTimer().HasPassed(BaseKart::kDriftChargeSeconds);
    if (!kart.IsDrifting() || isCharged || stillToTurn < -kOverturn || lane.needsCare) {
        driftSide = 0;
        inner.Set(false);
        return;
    }
    driftFrames = kDoubleTapFrames;
    outer.Set(stillToTurn < 0);
}

}  // namespace ZurazUdez::Drive
