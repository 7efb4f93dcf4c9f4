/*
 * Looks up tracks in the one "Tracks Info" asset. FindEntry does the searching, by track or by
 * backend name, and the callers decide what a miss means: GetBaseTrackInfo throws, and with it the
 * lookups built on it, while GetETrackEnum answers with nothing. References handed out point into
 * the catalogue, so they last only as long as its entries do.
 */
#include "race/track/TracksInfo.h"

#include "framework/localization/Localization.h"

namespace ZurazUdez {

namespace {

const Registered<TracksInfo> registered;

// The field is a member pointer that serves as the projection, so one search works for different
// keys. Null stands both for a missing catalogue and for a missing entry.
template <class Value, class Field>
const TrackInfo* FindEntry(const Value& value, Field field) {
    const TracksInfo* catalogue = TracksInfo::Instance();
    if (!catalogue) return nullptr;
    const auto found = std::ranges::find(catalogue->allTracks, value, field);
    return found == catalogue->allTracks.end() ? nullptr : &*found;
}

}  // namespace

void TrackVariationInfo::Describe(Schema<TrackVariationInfo>& schema) {
    schema.Required("variation", &TrackVariationInfo::variation)
        .Required("averageLapTime", &TrackVariationInfo::averageLapTime);
}

void TrackInfo::Describe(Schema<TrackInfo>& schema) {
    schema.Required("track", &TrackInfo::track)
        .Field("slowdownerParticles", &TrackInfo::slowdownerParticles)
        .Required("localizationKey", &TrackInfo::localizationKey)
        .Required("sceneName", &TrackInfo::sceneName)
        .Required("bdTrackName", &TrackInfo::bdTrackName)
        .Required("variations", &TrackInfo::variations);
}

// Searches by value and not by position, so the content may list its variations in any order or
// leave some out. Asking for one that is left out throws.
float TrackInfo::AverageLapTime(ETrackVariation variation) const {
    const auto found = std::ranges::find(variations, variation, &TrackVariationInfo::variation);
    if (found == variations.end())
        throw ContentError(fmt::format("{} has no {}", EnumName(track), EnumName(variation)));
    return found->averageLapTime;
}

void TracksInfo::Describe(Schema<TracksInfo>& schema) {
    schema.Required("allTracks", &TracksInfo::allTracks);
}

const TracksInfo* TracksInfo::Instance() {
    return Resources::Only<TracksInfo>("Tracks Info", "No Tracks Info found!.");
}

const TrackInfo& TracksInfo::GetBaseTrackInfo(ETracks track) {
    const TrackInfo* entry = FindEntry(track, &TrackInfo::track);
    if (!entry) throw ContentError(fmt::format("Tracks Info has no entry for {}", EnumName(track)));
    return *entry;
}

const std::string& TracksInfo::GetLocalizedTrackName(ETracks track) {
    return Localization::GetLocalizedString(GetBaseTrackInfo(track).localizationKey, "TRACKS");
}

std::optional<ETracks> TracksInfo::GetETrackEnum(std::string_view trackBD) {
    const TrackInfo* entry = FindEntry(trackBD, &TrackInfo::bdTrackName);
    return entry ? std::optional(entry->track) : std::nullopt;
}

std::string TracksInfo::GetTrackScene(ETracks track, ETrackVariation variation) {
    if (variation == ETrackVariation::Original) return GetTrackScene(track);
    // The number comes from the enum's order: Variation2 has the value 1, so a scene "Rio" becomes
    // "Rio_2". Reordering the members would point to other scenes. Whether the track lists that
    // variation is not checked here.
    return fmt::format("{}_{}", GetTrackScene(track), static_cast<int>(variation) + 1);
}

}  // namespace ZurazUdez
