#include "race/flow/TrackData.h"

#include "race/data/TeamComponentData.h"

namespace ZurazUdez {

const Registered<TrackData> registered;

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
    const SceneObject* object = FindObject(kObjectName);
    return object ? object->GetComponent<TrackData>() : nullptr;
}

TrackData& TrackData::Issue() {
    DestroyNow(FindObject(kObjectName));
    SceneObject& object = SceneObject::Create(std::string(kObjectName));
    object.KeepAcrossScenes();
    TrackData& ticket = object.AddComponent<TrackData>();
    ticket.dontDestroyOnLoad = true;
    return ticket;
}

void TrackData::PrintTeamSelection() const {
    for (const auto& entry : GetTeamSelection()) {
        Log::Debug("{}:{}", EnumName(entry->teamType), entry->teamName);
        entry->PrintStats();
    }
}

void TrackData::SetTeamSelection(std::shared_ptr<TeamComponentData> character, std::shared_ptr<TeamComponentData> kart,
                                 std::shared_ptr<TeamComponentData> tires) {
    characterSelection = std::move(character);
    kartSelection = std::move(kart);
    tiresSelection = std::move(tires);
}

}  // namespace ZurazUdez
