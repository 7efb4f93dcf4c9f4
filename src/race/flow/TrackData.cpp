/*
 * Keeps the race ticket on a named scene object that survives scene changes. Issue replaces the
 * last ticket with a blank one, whoever starts a race fills it, and later scenes get it back
 * through Find.
 */
#include "race/flow/TrackData.h"

#include "race/data/TeamComponentData.h"

namespace ZurazUdez {

const Registered<TrackData> registered;

// playerLevelInfo, raceStats and testedTeam are not described here, so they are reached through
// the class alone.
void TrackData::Describe(Schema<TrackData>& schema) {
    schema.Field("track", &TrackData::track)
        .Field("variation", &TrackData::variation)
        .Field("trackName", &TrackData::trackName)
        .Field("trackIndex", &TrackData::trackIndex)
        .Field("raceMode", &TrackData::raceMode)
        .Field("raceAILevel", &TrackData::raceAILevel)
        .Field("cupID", &TrackData::cupID)
        .Field("averageLapTime", &TrackData::averageLapTime)
        .Field("clockBonus", &TrackData::clockBonus)
        .Field("localGhost", &TrackData::localGhost)
        .Field("sceneToLoad", &TrackData::sceneToLoad)
        .Field("dontDestroyOnLoad", &TrackData::dontDestroyOnLoad)
        .Field("characterSelection", &TrackData::characterSelection)
        .Field("kartSelection", &TrackData::kartSelection)
        .Field("tiresSelection", &TrackData::tiresSelection);
}

TrackData* TrackData::Find() {
    // Not by the name alone: an arena kart bears whatever name its player chose.
    for (TrackData* ticket : FindComponents<TrackData>()) {
        if (ticket->Object().Name() == kObjectName) return ticket;
    }
    return nullptr;
}

TrackData& TrackData::Issue() {
    // The old ticket goes before the new object takes its name, so Find does not have two to
    // choose from. Pointers to the old ticket must not be used after this call.
    if (const TrackData* last = Find()) DestroyNow(&last->Object());
    SceneObject& object = SceneObject::Create(std::string(kObjectName));
    // Without this the ticket would be lost with the menu scene, before the track could read it.
    object.KeepAcrossScenes();
    TrackData& ticket = object.AddComponent<TrackData>();
    ticket.dontDestroyOnLoad = true;
    return ticket;
}

// All three parts of the team must be set, as each entry is dereferenced.
void TrackData::PrintTeamSelection() const {
    for (const auto& entry : GetTeamSelection()) {
        Log::Debug("{}:{}", EnumName(entry->teamType), entry->teamName);
        entry->PrintStats();
    }
}

// Taken by value and moved, so a caller that passes temporaries shares the entries without extra
// reference counting.
void TrackData::SetTeamSelection(std::shared_ptr<TeamComponentData> character, std::shared_ptr<TeamComponentData> kart,
                                 std::shared_ptr<TeamComponentData> tires) {
    characterSelection = std::move(character);
    kartSelection = std::move(kart);
    tiresSelection = std::move(tires);
}

}  // namespace ZurazUdez
