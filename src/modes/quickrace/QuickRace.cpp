/*
 * Walks the player through three panels of one screen and hands the choices to the race loader.
 * Each step forward shows its panel and pushes the way back onto the BackStack, so the back button
 * retraces the same path. The selected mode, track, variation, rule and difficulty live in fields;
 * the mode must be set before a track is picked, because it decides which details and which rule
 * the last panel gets. The track's name, picture and records are redrawn from those fields
 * whenever the track, the variation or the language changes.
 */
#include "modes/quickrace/QuickRace.h"

#include "app/menu/BackStack.h"
#include "app/menu/MenuManager.h"
#include "app/save/DataManager.h"
#include "engine/ui/controls/Button.h"
#include "framework/events/EventManager.h"
#include "modes/ghost/GhostLeaderboardEntry.h"
#include "modes/ghost/GhostRecord.h"
#include "modes/hud/RaceReadouts.h"
#include "modes/launch/RaceTargets.h"
#include "modes/quickrace/TimeTrialButton.h"
#include "progression/hub/TeamIcons.h"
#include "race/track/TrackPicture.h"
#include "race/track/TracksInfo.h"

namespace ZurazUdez {
namespace {

const Registered<QuickRace> registered;

constexpr float kStepSeconds = 0.1f;

}  // namespace

void QuickRace::Describe(Schema<QuickRace>& schema) {
    schema.Required("modeSelectionPanel", &QuickRace::modeSelectionPanel)
        .Required("trackSelectionPanel", &QuickRace::trackSelectionPanel)
        .Required("raceDetailsPanel", &QuickRace::raceDetailsPanel)
        .Required("timeTrialDetails", &QuickRace::timeTrialDetails)
        .Required("singleRaceDetails", &QuickRace::singleRaceDetails)
        .Required("teamDetails", &QuickRace::teamDetails)
        .Required("trackPreview", &QuickRace::trackPreview)
        .Required("trackName", &QuickRace::trackName)
        .Required("raceModeButtons", &QuickRace::raceModeButtons)
        .Required("myEntry", &QuickRace::myEntry);
    schema.Method("Show", &QuickRace::Show)
        .Method("SingleRace", &QuickRace::SingleRace)
        .Method("TimeTrial", &QuickRace::TimeTrial)
        .Method("SelectTrack", &QuickRace::SelectTrack)
        .Method("ChangeTrackVariation", &QuickRace::ChangeTrackVariation)
        .Method("SelectSingleRaceMode", &QuickRace::SelectSingleRaceMode)
        .Method("SelectDifficulty", &QuickRace::SelectDifficulty)
        .Method("StartRace", &QuickRace::StartRace);
}

void QuickRace::OnStart() {
    // The track name is localized text already written into a label, so it has to be written again
    // when the language changes.
    EventManager::StartListening(EZurazUdezEvent::LanguageChanged, this, &QuickRace::ShowTrack);
}

void QuickRace::Show() {
    Object().SetActive(true);
    ShowStep(modeSelectionPanel);
    SetTeamIcons();
    MenuManager::Instance()->ShowScreenOnTop(Object(), true);
    BackStack::ShowBackButton(true);
    // This is the first entry of the screen's back path: once the later steps are undone, going
    // back closes the screen itself.
    BackStack::Push(this, &QuickRace::UnloadToMain);
}

void QuickRace::UnloadToMain() {
    MenuManager::Instance()->ResetTopBarPosition();
    Object().SetActive(false);
}

void QuickRace::SetTeamIcons() {
    teamDetails->Refresh();
}

// Replays the player's own path instead of jumping to the last panel, so the back entries for all
// three steps are pushed in their usual order.
void QuickRace::LoadTrackSelect(QuickMode mode, ETracks track) {
    Show();
    StartRoutine(StepTo(mode, track));
}

Routine QuickRace::StepTo(QuickMode mode, ETracks track) {
    co_await Seconds(kStepSeconds);
    SelectMode(mode);
    co_await Seconds(kStepSeconds);
    SelectTrack(track);
}

// Panels are compared by address, so the one passed in is switched on and the other two off. The
// team details stay visible on the first and last steps and give way to the track list.
void QuickRace::ShowStep(const SceneObject* step) {
    for (SceneObject* panel : {modeSelectionPanel, trackSelectionPanel, raceDetailsPanel})
        panel->SetActive(panel == step);
    teamDetails->Object().SetActive(step != trackSelectionPanel);
}

void QuickRace::SelectMode(QuickMode mode) {
    selectedMode = mode;
    ShowStep(trackSelectionPanel);
    BackStack::Push(this, &QuickRace::BackToModeSelection);
}

void QuickRace::SelectTrack(ETracks track) {
    const bool isTimeTrial = selectedMode == QuickMode::TimeTrial;
    selectedTrack = track;
    // A newly picked track starts at its first layout, since the previous track's variation may
    // not exist on this one.
    selectedVariation = ETrackVariation::Original;
    SelectSingleRaceMode(isTimeTrial ? ERaceMode::TimeTrial : ERaceMode::WinTheRace);
    timeTrialDetails->SetActive(isTimeTrial);
    singleRaceDetails->SetActive(!isTimeTrial);
    ShowTrack();
    ShowStep(raceDetailsPanel);
    BackStack::Push(this, &QuickRace::BackToTrackSelection);
}

void QuickRace::ChangeTrackVariation(bool next) {
    const int count = TracksInfo::GetTrackVariations(selectedTrack);
    // Steps in a ring and never goes negative: going back adds count - 1 instead of subtracting 1.
    // With 3 variations, back from 0 gives (0 + 2) % 3 = 2, and next from 2 gives 3 % 3 = 0. The
    // count is the divisor, so it must be at least 1.
    selectedVariation =
        static_cast<ETrackVariation>((static_cast<int>(selectedVariation) + (next ? 1 : count - 1)) % count);
    ShowTrack();
}

void QuickRace::SelectSingleRaceMode(ERaceMode mode) {
    selectedRaceMode = mode;
    // A button's index is compared with the number of the mode, so the list must follow the order
    // of ERaceMode. A mode that has no button at its index leaves them all interactable.
    for (size_t i = 0; i < raceModeButtons.size(); ++i)
        raceModeButtons[i]->SetInteractable(i != static_cast<size_t>(mode));
}

void QuickRace::ShowTrack() {
    // Variations count from 0 in code and from 1 on screen, so the first layout reads as 1 after
    // the track's name.
    trackName->SetText(fmt::format("{} {}", TracksInfo::GetLocalizedTrackName(selectedTrack),
                                   static_cast<int>(selectedVariation) + 1));
    trackPreview->SetSprite(Resources::Load<Sprite>(TrackPictureName(selectedTrack, selectedVariation)));
    // The buttons and the own record belong to the time trial's details, so a single race needs no
    // ghost files read.
    if (selectedMode != QuickMode::TimeTrial) return;
    for (auto* button : timeTrialDetails->GetComponentsInChildren<TimeTrialButton>()) button->SetTrack(selectedTrack);
    ShowOwnRecord();
}

void QuickRace::ShowOwnRecord() {
    const std::string& name = DataManager::LocalData().displayName;
    // A missing record still fills the row, with place 0 and a zero time, so the figures of the
    // track shown before don't linger.
    if (const auto best = GhostRecord::Read(DataManager::GhostFile(selectedTrack, selectedVariation))) {
        myEntry->DisplayData("1", name, RaceTimeText(best->Seconds()));
    } else {
        myEntry->DisplayData("0", name, "0:00:000");
    }
}

void QuickRace::StartRace() {
    // A time trial leaves here with the loader's default lap time, clock bonus and difficulty.
    // Only a single race goes on to derive the first two from the chosen difficulty, starting for
    // the lap time from the average of this very variation.
    if (selectedMode == QuickMode::TimeTrial) return StartTimeTrial(selectedTrack, selectedVariation);
    const float lapTime = TracksInfo::GetBaseTrackInfo(selectedTrack).AverageLapTime(selectedVariation);
    RaceLoader::Instance()->SetupRace(QuickMode::SingleRace, selectedTrack, selectedVariation, selectedRaceMode, true,
                                      AdjustedLapTime(lapTime, selectedDifficulty),
                                      AdjustedClockBonus(selectedDifficulty), selectedDifficulty,
                                      std::string(kCustomRaceCupID), 0);
}

}  // namespace ZurazUdez
