// The campaign screen's part that shows one cup: its four track cards, and the window from which a race starts.
#include "app/analytics/AnalyticsManager.h"
#include "app/menu/BackStack.h"
#include "framework/localization/Localization.h"
#include "modes/cups/CupSystem.h"
#include "modes/cups/TrackObj.h"
#include "progression/hub/LevelManager.h"
#include "progression/hub/TeamIcons.h"
#include "progression/packs/TimeManager.h"
#include "race/track/TrackPicture.h"
#include "race/track/TracksInfo.h"

namespace ZurazUdez {
namespace {

struct ModeKeys {
    std::string_view name, howTo;
};

// By race mode. No cup has a time trial.
constexpr std::array<ModeKeys, 5> kModeKeys{{{"MAINMENU_CUPS_WINTHERACE", "TRACKS_HOWTO_RACE"},
                                             {"MAINMENU_CUPS_TIMEATTACK", "TRACKS_HOWTO_TIMEATTACK"},
                                             {"MAINMENU_CUPS_PASSFLAGS", "TRACKS_HOWTO_FLAGS"},
                                             {"MAINMENU_CUPS_MIRROR", "TRACKS_HOWTO_MIRROR"},
                                             {"MAINMENU_CUPS_REDCOINS", "TRACKS_HOWTO_REDCOINS"}}};

}  // namespace

void CupSystem::OpenCup(int cup) {
    BackStack::Push(this, &CupSystem::CloseCup);
    selectedCup = cup;
    selectedTrack = 0;
    teamSelected->Refresh();
    BuildTrackCards();

    adForCoinsActive = adForCoins->IsActiveSelf();
    for (SceneObject* hidden : {cardPackTimer, adForCoins, menuButtonsBar}) hidden->SetActive(false);
    for (SceneObject* shown : {returnButton, trackView}) shown->SetActive(true);
}

void CupSystem::CloseCup() {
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
    if (!trackCards.empty()) BuildTrackCards();
}

void CupSystem::BuildTrackCards() {
    DestroyTrackCards();
    const CupData& cup = *cups.at(selectedCup);
    trackViewCupName->SetText(cup.Title());
    trackViewCupLogo->SetSprite(cup.cupLogo);
    for (int index = 0; index < std::ssize(cup.levels); ++index) {
        const LevelSettings& level = cup.levels[index];
        TrackObj& card = Instantiate(*trackPrefab, trackContainer->Children().at(index));
        trackCards.emplace_back(&card);
        card.Object().SetName(fmt::format("Race {}", index + 1));
        card.trackIMG->SetSprite(Resources::Load<Sprite>(TrackPictureName(level.track)));
        card.modeIcon->SetSprite(gameModeIcons.at(static_cast<size_t>(level.raceMode)));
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
    for (TrackObj* card : std::exchange(trackCards, {})) DestroyNow(&card->Object());
}

TracksStatus CupSystem::StatusOf(int trackIndex) const {
    const CupsPlayed* saved = LevelManager::Instance()->PlayerData()->FindCup(cups[selectedCup]->cupID);
    return saved ? saved->tracks.at(trackIndex) : TracksStatus();
}

void CupSystem::StartCup(int trackIndex) {
    const CupData& cup = *cups.at(selectedCup);
    const LevelSettings& level = cup.levels.at(trackIndex);
    selectedTrack = trackIndex;
    if (playerGoldBarrels < level.entryBarrels) return;

    trackIMG->SetSprite(Resources::Load<Sprite>(TrackPictureName(level.track, level.trackVariation)));
    trackName->SetText(TracksInfo::GetLocalizedTrackName(level.track));
    const auto mode = static_cast<size_t>(level.raceMode);
    gameMode->SetText(ToUpper(Localization::GetLocalizedString(kModeKeys.at(mode).name, "MAINMENU_CUPS")));
    howToInstructions->SetText(ToUpper(Localization::GetLocalizedString(kModeKeys.at(mode).howTo, "TRACKS")));
    gameModeIMG->SetSprite(gameModeIcons.at(mode));

    const TracksStatus status = StatusOf(trackIndex);
    trackHighscore->SetText(status.played ? std::to_string(status.bestScore) : "NO PTS");
    // Each slot's child covers the gold barrel until it is won.
    for (SceneObject* slot : trackBarrelsContainer->Children()) {
        slot->Children().front()->SetActive(slot->SiblingIndex() >= status.goldBarrels);
    }
    trackInfoWindow->SetActive(true);
    AnalyticsManager::ReportAnalyticsEvent_General(EAnalyticsEvent_General::MM_Levels_Button,
                                                   {{"Level", fmt::format("{}-{}", cup.cupID, trackIndex + 1)}});
}

}  // namespace ZurazUdez
