// The campaign screen's part that shows one cup: its four track cards, and the window from which a race starts.
#include "app/analytics/AnalyticsManager.h"
#include "app/menu/BackStack.h"
#include "modes/cups/CupSystem.h"
#include "modes/cups/TrackObj.h"
#include "modes/hud/Objectives.h"
#include "progression/hub/LevelManager.h"
#include "progression/hub/TeamIcons.h"
#include "progression/packs/TimeManager.h"
#include "race/track/TrackPicture.h"
#include "race/track/TracksInfo.h"

namespace ZurazUdez {
// Opens the cup's view over the list. The selection is set before the cards are built, because
// BuildTrackCards and StatusOf read selectedCup.
void CupSystem::OpenCup(int cup) {
    BackStack::Push(this, &CupSystem::CloseCup);
    selectedCup = cup;
    selectedTrack = 0;
    teamSelected->Refresh();
    BuildTrackCards();

    // Must be read before the loop hides the object, or CloseCup would have nothing but false to
    // restore.
    adForCoinsActive = adForCoins->IsActiveSelf();
    for (SceneObject* hidden : {cardPackTimer, adForCoins, menuButtonsBar}) hidden->SetActive(false);
    for (SceneObject* shown : {returnButton, trackView}) shown->SetActive(true);
}

void CupSystem::CloseCup() {
    // The race window belongs to the cup being closed, and StartRace would still launch from it.
    CloseTrackInfo();
    trackView->SetActive(false);
    menuButtonsBar->SetActive(true);
    adForCoins->SetActive(adForCoinsActive);
    TimeManager::Instance()->LoadTimers();
    DestroyTrackCards();
}

// In place: the settings, where the language is changed, are on top of the back stack.
void CupSystem::ReloadsAllTexts() {
    ShowInHeader(lastCupPlayed);
    // No track cards means that no cup is open. Otherwise they are made anew, since their track
    // names are set only while building.
    if (!trackCards.empty()) BuildTrackCards();
}

void CupSystem::BuildTrackCards() {
    // Clears what is there first, so the same method serves both for opening a cup and for
    // rebuilding the open one.
    DestroyTrackCards();
    const CupData& cup = *cups.at(selectedCup);
    trackViewCupName->SetText(cup.Title());
    trackViewCupLogo->SetSprite(cup.cupLogo);
    for (int index = 0; index < std::ssize(cup.levels); ++index) {
        const LevelSettings& level = cup.levels[index];
        TrackObj& card = Instantiate(*trackPrefab, trackContainer->Children().at(index));
        trackCards.emplace_back(&card);
        card.Object().SetName(fmt::format("Race {}", index + 1));
        // The card shows the track's general picture; the race window asks for the one of its
        // variation.
        card.trackIMG->SetSprite(Resources::Load<Sprite>(TrackPictureName(level.track)));
        card.modeIcon->SetSprite(gameModeIcons.at(static_cast<size_t>(level.raceMode)));
        // Locked cards get this press too, but StartCup turns back when barrels are missing. Their
        // entry button shows the requirement instead.
        card.trackButton->onClick.Add(this, [this, index] { StartCup(index); });
        if (playerGoldBarrels < level.entryBarrels) {
            card.SetLockedData(level.entryBarrels);
            card.entryButton->onClick.Add(this, [this, index] { StartRoutine(ToggleTrackRequirement(true, index)); });
        } else {
            card.SetTrackFrame(trackFrames.at(index));
        }
        card.SetTrackInfo(TracksInfo::GetLocalizedTrackName(level.track));
        card.SetAchievedBarrels(StatusOf(index).goldBarrels);
    }
}

void CupSystem::DestroyTrackCards() {
    // The list is emptied before the objects go, so it holds no dead cards. They are destroyed at
    // once, not after a delay, because BuildTrackCards fills the same placeholders straight away.
    for (TrackObj* card : std::exchange(trackCards, {})) DestroyNow(&card->Object());
}

TracksStatus CupSystem::StatusOf(int trackIndex) const {
    const CupsPlayed* saved = LevelManager::Instance()->PlayerData()->FindCup(cups[selectedCup]->cupID);
    // A cup without a record counts as not played, and the caller gets a copy, so changing it
    // would not touch the save.
    return saved ? saved->tracks.at(trackIndex) : TracksStatus();
}

// Fills the race window for one level and opens it. The selection stored here is what StartRace
// launches when the window's button is pressed.
void CupSystem::StartCup(int trackIndex) {
    const CupData& cup = *cups.at(selectedCup);
    const LevelSettings& level = cup.levels.at(trackIndex);
    selectedTrack = trackIndex;
    // Exactly the required number is enough, the same test that BuildTrackCards uses to lock a
    // card.
    if (playerGoldBarrels < level.entryBarrels) return;

    trackIMG->SetSprite(Resources::Load<Sprite>(TrackPictureName(level.track, level.trackVariation)));
    trackName->SetText(TracksInfo::GetLocalizedTrackName(level.track));
    gameMode->SetText(ObjectiveOf(level.raceMode));
    howToInstructions->SetText(InstructionsOf(level.raceMode));
    gameModeIMG->SetSprite(gameModeIcons.at(static_cast<size_t>(level.raceMode)));

    const TracksStatus status = StatusOf(trackIndex);
    // The played flag, not the score, decides, so a race finished with 0 points shows 0.
    trackHighscore->SetText(status.played ? std::to_string(status.bestScore) : "NO PTS");
    // Each slot's child covers the gold barrel until it is won.
    for (SceneObject* slot : trackBarrelsContainer->Children()) {
        // With 2 barrels won, slots 0 and 1 are uncovered and the cover stays on from slot 2
        // onwards.
        slot->Children().front()->SetActive(slot->SiblingIndex() >= status.goldBarrels);
    }
    trackInfoWindow->SetActive(true);
    // Levels are reported counting from 1: index 2 of CupB becomes CupB-3.
    AnalyticsManager::ReportAnalyticsEvent_General(EAnalyticsEvent_General::MM_Levels_Button,
                                                   {{"Level", fmt::format("{}-{}", cup.cupID, trackIndex + 1)}});
}

}  // namespace ZurazUdez
