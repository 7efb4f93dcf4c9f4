// The quick-race screen, in three steps: single race or time trial, the track, and then its layout and rules.
// These races earn no XP and no barrels.
#pragma once

#include "modes/launch/RaceLoader.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace ZurazUdez {

class GhostLeaderboardEntry;
class TeamIcons;

class QuickRace : public Component {
public:
    static void Describe(Schema<QuickRace>& schema);

    void Show();
    // Opens the screen as it was when that track's race began.
    void LoadTrackSelect(QuickMode mode, ETracks track);

    void SingleRace() { SelectMode(QuickMode::SingleRace); }
    void TimeTrial() { SelectMode(QuickMode::TimeTrial); }
    void SelectTrack(ETracks track);
    void ChangeTrackVariation(bool next);
    void SelectSingleRaceMode(ERaceMode mode);
    void SelectDifficulty(float value) { selectedDifficulty = value; }
    void StartRace();
    void SetTeamIcons();

private:
    void OnStart() override;

    void SelectMode(QuickMode mode);
    Routine StepTo(QuickMode mode, ETracks track);
    void ShowStep(const SceneObject* step);
    void ShowTrack();
    void ShowOwnRecord();

    void UnloadToMain();
    void BackToModeSelection() { ShowStep(modeSelectionPanel); }
    void BackToTrackSelection() { ShowStep(trackSelectionPanel); }

    Ref<SceneObject> modeSelectionPanel, trackSelectionPanel, raceDetailsPanel;
    Ref<SceneObject> timeTrialDetails, singleRaceDetails;
    Ref<TeamIcons> teamDetails;
    Ref<Image> trackPreview;
    Ref<Text> trackName;
    // By race mode; the chosen one is not interactable.
    std::vector<Ref<Button>> raceModeButtons;
    // The backend keeps no times, so the player's is the only row.
    Ref<GhostLeaderboardEntry> myEntry;

    QuickMode selectedMode = QuickMode::SingleRace;
    ETracks selectedTrack = ETracks::Zivovivavev;
    ETrackVariation selectedVariation = ETrackVariation::Original;
    ERaceMode selectedRaceMode = ERaceMode::WinTheRace;
    float selectedDifficulty = RaceLoader::kDefaultDifficulty;
};

}  // namespace ZurazUdez
