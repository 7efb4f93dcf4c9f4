// The catalogue of tracks, "Tracks Info": each one's scene, names, slow-ground effect and layouts.
// The first entry that matches answers; a track that has none is broken content, and throws ContentError.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/content/Schema.h"
#include "race/track/TrackIds.h"

namespace ZurazUdez {

struct TrackVariationInfo {
    static void Describe(Schema<TrackVariationInfo>& schema);

    ETrackVariation variation = ETrackVariation::Original;
    // Seconds. The lap-time targets are derived from it.
    float averageLapTime = 0;
};

struct TrackInfo {
    static void Describe(Schema<TrackInfo>& schema);

    float AverageLapTime(ETrackVariation variation) const;

    ETracks track = ETracks::Zivovivavev;
    Ref<SceneObject> slowdownerParticles;
    std::string localizationKey;
    // Of the original layout.
    std::string sceneName;
    // As the backend's lists name it.
    std::string bdTrackName;
    std::vector<TrackVariationInfo> variations;
};

class TracksInfo {
public:
    static void Describe(Schema<TracksInfo>& schema);

    // Nothing, and an error in the log, when the asset is missing.
    static const TracksInfo* Instance();

    static const TrackInfo& GetBaseTrackInfo(ETracks track);
    static SceneObject* GetTrackSlowdownerParticles(ETracks track) {
        return GetBaseTrackInfo(track).slowdownerParticles;
    }
    static const std::string& GetLocalizedTrackName(ETracks track);
    // Nothing for a name that no entry has, letter for letter.
    static std::optional<ETracks> GetETrackEnum(std::string_view trackBD);
    static const std::string& GetTrackScene(ETracks track) { return GetBaseTrackInfo(track).sceneName; }
    // With "_2", "_3" or "_4" for the later layouts.
    static std::string GetTrackScene(ETracks track, ETrackVariation variation);
    static int GetTrackVariations(ETracks track) { return static_cast<int>(GetBaseTrackInfo(track).variations.size()); }

    std::vector<TrackInfo> allTracks;
};

}  // namespace ZurazUdez
