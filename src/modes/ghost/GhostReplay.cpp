/*
 * Reads the ghost for the ticket's layout, has the GhostKart beside it build the models, and then
 * moves the body between recorded samples on each physics step. StartReplay loads only when there
 * are no samples yet, so a second start runs the same ghost again from its beginning.
 */
#include "modes/ghost/GhostReplay.h"

#include "app/save/DataManager.h"
#include "engine/physics/Rigidbody.h"
#include "modes/ghost/GhostKart.h"
#include "race/flow/TrackData.h"

namespace ZurazUdez {
namespace {

const Registered<GhostReplay> registered;

constexpr std::string_view kOpponentFile = "opponent.ghst";

// The direction turns about the world's origin, and the length changes evenly.
Vec3 SlerpAboutOrigin(Vec3 from, Vec3 to, float t) {
    // From (0, 0, 10) to (20, 0, 0), halfway gives a direction turned by 45 degrees and a length
    // of 15.
    const Quat turn = Slerp(Quat(), FromToRotation(from, to), t);
    return turn * Normalized(from) * Lerp(Length(from), Length(to), t);
}

}  // namespace

void GhostReplay::Describe(Schema<GhostReplay>& schema) {
    schema.Watch("personalBest", &GhostReplay::personalBest);
}

void GhostReplay::LoadReplay() {
    const TrackData* ticket = TrackData::Find();
    if (!ticket) return;
    const std::filesystem::path ownFile = DataManager::GhostFile(ticket->track, ticket->variation);
    std::optional<GhostRecord> record = GhostRecord::Read(ownFile);
    // Taken before the opponent's record can replace the player's own.
    personalBest = record ? record->timeRecord : GhostRecord::kNoRecord;
    if (!ticket->localGhost) record = GhostRecord::Read(ownFile.parent_path() / kOpponentFile);
    if (!record) return Log::Info("No Ghost Found");

    // Must come before Setup, which reads the team from previousRecord.
    previousRecord = std::move(*record);
    RequireComponent<GhostKart>().Setup();
}

void GhostReplay::StartReplay() {
    if (previousRecord.steps.empty()) LoadReplay();
    isPlaying = true;
    replayIndex = 1;
    stepsToSkip = 0;
}

void GhostReplay::OnFixedUpdate() {
    if (!isPlaying) return;
    // The first step gives a share of 0.1 and the tenth a full 1. The eleventh moves on to the
    // next pair and starts at 0.1 again, so no pose is shown twice.
    if (++stepsToSkip > GhostStep::kInterval) {
        ++replayIndex;
        stepsToSkip = 1;
    }
    // Past the last sample the ghost stays where it is. This also covers a record with fewer than
    // two samples.
    if (replayIndex >= previousRecord.steps.size()) return;

    const GhostStep &from = previousRecord.steps[replayIndex - 1], &to = previousRecord.steps[replayIndex];
    const float t = static_cast<float>(stepsToSkip) / GhostStep::kInterval;
    // As a body it is shown between the physics steps, like the kart that it races.
    Rigidbody& body = RequireComponent<Rigidbody>();
    body.MovePosition(SlerpAboutOrigin(Vec3(from.PositionStamp), Vec3(to.PositionStamp), t));
    body.MoveRotation(Slerp(glm::normalize(Quat(from.RotationStamp)), glm::normalize(Quat(to.RotationStamp)), t));
}

}  // namespace ZurazUdez
