/*
 * Collects poses of its object between StartRecording and StopRecording, then writes them with the
 * team of the race ticket. The samples outlive the stop and are cleared only by the next start, so
 * saving must come before that.
 */
#include "modes/ghost/GhostRecorder.h"

#include "app/save/DataManager.h"
#include "race/data/TeamComponentData.h"
#include "race/flow/TrackData.h"

namespace ZurazUdez {
namespace {

const Registered<GhostRecorder> registered;

constexpr float kMilliseconds = 1000;

}  // namespace

void GhostRecorder::StartRecording() {
    Log::Debug("<color=yellow>Recording ghost</color>");
    recordedSteps.clear();
    // With 0 the very next physics step takes the first sample.
    stepsToSkip = 0;
    isRecording = true;
    recordingTime = Time::Now() * kMilliseconds;
}

void GhostRecorder::StopRecording() {
    Log::Debug("<color=red>Stopped recording</color>");
    isRecording = false;
}

void GhostRecorder::OnFixedUpdate() {
    if (!isRecording) return;
    // The step that samples also counts down, so the counter goes from 10 to 9 at once and reaches
    // 0 nine steps later. Samples fall on steps 1, 11, 21 and so on.
    if (stepsToSkip <= 0) {
        recordingTime += Time::kFrame * kMilliseconds;
        recordedSteps.push_back({recordingTime, Pose().Position(), Pose().Rotation()});
        stepsToSkip = GhostStep::kInterval;
    }
    --stepsToSkip;
}

void GhostRecorder::SaveRecording(int timeInInt) const {
    const TrackData* ticket = TrackData::Find();
    if (!ticket) return;
    Log::Debug("<color=lime>Saving ghost</color>");
    const auto [character, kart, tires] = ticket->GetTeamSelection();
    // The steps are copied, so the recorder keeps its own. The time is not compared with the one
    // on file; that choice is the caller's.
    const GhostRecord record{.timeRecord = timeInInt,
                             .timeStamp = DateTime::Now(),
                             .steps = recordedSteps,
                             .kart = kart->Part().Index(),
                             .character = character->Part().Index(),
                             .tires = tires->Part().Index(),
                             .avatarSkin = character->AvatarSkin};
    record.Write(DataManager::GhostFile(ticket->track, ticket->variation));
}

}  // namespace ZurazUdez
