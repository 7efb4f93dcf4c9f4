// Carries the player between the menu and a track: it unloads the menu, if that is still open, and then loads the scene
// that the race ticket names, with a bar for each step.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace ZurazUdez {

class LoadingManager;
class TrackData;

class LoadingScene : public Component {
public:
    static void Describe(Schema<LoadingScene>& schema);

    static bool EndsArcadeRace(const TrackData& ticket);

    // It starts by itself, except after an arcade race: then the arcade's leaderboard calls it by name.
    Routine LoadTrackAsync();

private:
    void OnStart() override;
    Routine ShowProgress(SceneOperation operation);

    Ref<LoadingManager> loadingScreen;
};

}  // namespace ZurazUdez
