/*
 * Checks a track and layout named by the backend, then serves the result as a scene name, a
 * picture with its label, or a race through RaceLoader. Read rejects what the game lacks, so the
 * other methods do no checking.
 */
#include "modes/launch/ScheduledTrack.h"

#include "app/backend/BackendAnswer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "race/track/TrackPicture.h"
#include "race/track/TracksInfo.h"

namespace ZurazUdez {

std::optional<ScheduledTrack> ScheduledTrack::Read(const Json& name, const Json& number) {
    const std::optional<ETracks> track = TracksInfo::GetETrackEnum(JsonText(name));
    // A number that cannot be read becomes 0, which the lower bound below rejects. Layout 2 is
    // stored as variation 1.
    const int layout = JsonInt(number).value_or(0);
    if (!track || layout < 1 || layout > TracksInfo::GetTrackVariations(*track)) return std::nullopt;
    return ScheduledTrack{*track, static_cast<ETrackVariation>(layout - 1)};
}

std::string ScheduledTrack::Scene() const {
    return TracksInfo::GetTrackScene(track, variation);
}

void ScheduledTrack::ShowIn(Image& picture, Text& name) const {
    picture.SetSprite(Resources::Load<Sprite>(TrackPictureName(track, variation)));
    name.SetText(TracksInfo::GetLocalizedTrackName(track));
}

void ScheduledTrack::Race(QuickMode route, std::string_view cupID, int trackIndex) const {
    // SetupRace ignores trackIndex when the route is SingleRace or TimeTrial.
    RaceLoader::Instance()->SetupRace(route, track, variation, ERaceMode::WinTheRace, false,
                                      RaceLoader::kDefaultLapTime, RaceLoader::kDefaultClockBonus,
                                      RaceLoader::kDefaultDifficulty, std::string(cupID), trackIndex);
}

}  // namespace ZurazUdez
