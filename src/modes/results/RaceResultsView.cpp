/*
 * Fills the closing screen in two passes: first one row per result, then the player's own figures,
 * which also recolour one of those rows by its position. Clocks, sections and the level bar are
 * set at once, while points, coins and the mode's count are stored in fields for the counting that
 * follows. The race ticket supplies the driver's card, the track and the level; without it,
 * filling stops after what the race statistics alone can give. A restart leads back into the same
 * race or into a new time trial.
 */
#include "modes/results/RaceResultsView.h"

#include "app/SceneNames.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/save/DataManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/general/ObjectTreeExtensions.h"
#include "framework/localization/Localization.h"
#include "framework/ui/UIAnimation.h"
#include "modes/hud/RaceReadouts.h"
#include "modes/quickrace/TimeTrialButton.h"
#include "modes/results/RankInfo.h"
#include "progression/hub/LevelTitle.h"
#include "race/data/TeamComponentData.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RaceStats.h"
#include "race/flow/Scoring.h"
#include "race/flow/TrackData.h"

namespace ZurazUdez {
namespace {

const Registered<RaceResultsView> registered;

constexpr int kPointsPerTrick = 3;
// In the arcade, the rows below the podium.
constexpr Color kOutOfPointsColor = rankColors[4], kOwnOutOfPointsColor = Color::FromBytes(100, 100, 100);

// Without a ticket the race counts as not arcade.
bool IsArcadeRace() {
    const TrackData* ticket = TrackData::Find();
    return ticket && ticket->cupID == kArcadeCupID;
}

// Returns a copy, because the fallback for an empty name is a temporary string.
std::string OwnName() {
    const std::string& name = DataManager::LoadData().displayName;
    return name.empty() ? Localization::GetLocalizedString("RESULTS_YOU", "RESULTS") : name;
}

void ReportRace(const TrackData& ticket, const RaceStats& stats) {
    AnalyticsManager::Parameters parameters{
        {"track_name", ticket.trackName},
        {"game_mode", std::string(EnumName(ticket.raceMode))},
        {"coins", stats.coins},
        {"drift", stats.drifts},
        {"mini_jumps", stats.shortJumps},
        {"ranking", stats.place},
        {"gold_barrels", stats.goldBarrels},
        {"track_time", RaceTimeText(stats.time)},
    };
    // Red coins and flags are sent only for the modes that have them, so a missing parameter means
    // that it didn't apply, and a 0 means that none were taken.
    if (ticket.raceMode == ERaceMode::CollectCoins) parameters.push_back({"red_coins", stats.specialCoins});
    if (ticket.raceMode == ERaceMode::PassTheFlags) parameters.push_back({"flags", stats.flagsCount});
    AnalyticsManager::ReportAnalyticsEvent_Gameplay(EAnalyticsEvent_Gameplay::G_RaceStats, parameters);
}

// The flag becomes an alpha of 1 or 0. Raycasts follow it, so that an invisible section can't
// catch clicks meant for what lies beneath; the object itself stays active.
void SetShown(CanvasGroup& section, bool isShown) {
    section.alpha = isShown;
    section.blocksRaycasts = isShown;
}

}  // namespace

void RaceResultsView::Describe(Schema<RaceResultsView>& schema) {
    using View = RaceResultsView;
    schema.Required("currentLevel", &View::currentLevel)
        .Required("sideCurrentLevel", &View::sideCurrentLevel)
        .Required("levelBar", &View::levelBar)
        .Required("sideLevelBar", &View::sideLevelBar)
        .Required("coinsObtained", &View::coinsObtained)
        .Required("sideCoinsObtained", &View::sideCoinsObtained)
        .Required("barrelsContainer", &View::barrelsContainer)
        .Required("timeLabel", &View::timeLabel)
        .Required("driftValue", &View::driftValue)
        .Required("miniJumpValue", &View::miniJumpValue)
        .Required("enemyHitValue", &View::enemyHitValue)
        .Required("raceValue", &View::raceValue)
        .Required("totalValue", &View::totalValue)
        .Required("arcadeSpecificStats", &View::arcadeSpecificStats)
        .Required("resultsContainer", &View::resultsContainer)
        .Required("rankPrefab", &View::rankPrefab)
        .Required("timeContainer", &View::timeContainer)
        .Required("sideStatsContainer", &View::sideStatsContainer)
        .Required("newRecord", &View::newRecord)
        .Required("regularContainer", &View::regularContainer)
        .Required("timeTrialsContainer", &View::timeTrialsContainer)
        .Required("barrels", &View::barrels)
        .Required("buttons", &View::buttons)
        .Required("barrelGlow", &View::barrelGlow)
        .Required("levelUpBanner", &View::levelUpBanner)
        .Required("modeSpecificStats", &View::modeSpecificStats)
        .Required("modeSpecificLabel", &View::modeSpecificLabel)
        .Required("modeSpecificIcon", &View::modeSpecificIcon)
        .Required("timerIcon", &View::timerIcon)
        .Required("driverPicture", &View::driverPicture)
        .Required("redCoinSprite", &View::redCoinSprite)
        .Required("flagSprite", &View::flagSprite)
        .Required("timeAttackSprite", &View::timeAttackSprite)
        .Required("coinSparks", &View::coinSparks)
        .Required("sideCoinSparks", &View::sideCoinSparks)
        .Required("confetti", &View::confetti)
        .Required("adButton", &View::adButton)
        .Required("ranks", &View::ranks)
        .Required("leaderboardsLoading", &View::leaderboardsLoading)
        .Field("adRewardCoins", &View::adRewardCoins);
    schema.Field("rankShow", &View::rankShow)
        .Field("counterLoop", &View::counterLoop)
        .Field("coinsLoop", &View::coinsLoop)
        .Field("coinsEnd", &View::coinsEnd)
        .Field("barrelGet", &View::barrelGet)
        .Field("barrelEnd", &View::barrelEnd)
        .Field("totalCounterLoop", &View::totalCounterLoop)
        .Field("levelUp", &View::levelUp);
    schema.Method("Show", &View::Show)
        .Method("ShowRewardedAd", &View::ShowRewardedAd)
        .Method("RestartRace", &View::RestartRace)
        .Method("SelectGhost", &View::SelectGhost)
        .Method("SetSocialLeaderboard", &View::SetSocialLeaderboard);
}

void RaceResultsView::OnStart() {
    audioSrc = &RequireComponent<AudioSource>();
    // Only the canvas is switched off, not the object.
    RequireComponent<Canvas>().SetEnabled(false);
}

// Rows are instantiated under the container in call order, and their animations are collected in
// the same order, so the two stay parallel. Callers must add the rows by place, since the player's
// row is later found by index.
RankInfo& RaceResultsView::AddRow(std::string_view name, float time) {
    RankInfo& row = Instantiate(*rankPrefab, resultsContainer);
    row.playerName->SetText(name);
    row.time->SetText(RaceTimeText(time));
    rankInfos.emplace_back(row.Object().GetComponentInChildren<UIAnimation>());
    return row;
}

void RaceResultsView::SetMatchResults(const std::vector<RankResults>& results) {
    for (const RankResults& result : results) {
        RankInfo& row = AddRow(result.playerName, result.time);
        row.place->SetNumber(result.place);
        row.place->SetColor(ColorOfPlace(result.place));
    }
}

void RaceResultsView::SetGlobalResults(const std::vector<RankResults>& results) {
    for (const RankResults& result : results) {
        // The name "Avatar" marks the player's own row and is replaced by the saved display name,
        // or by the localized word for the player if that is empty.
        RankInfo& row = AddRow(result.playerName == "Avatar" ? OwnName() : result.playerName, result.time);
        // Without a ticket the row keeps just its name and time, and the prefab's place and icon
        // stay as they are.
        if (!TrackData::Find()) continue;
        row.place->SetNumber(result.place);
        if (result.characterIcon) row.characterIcon->SetSprite(result.characterIcon);
        // Outside the arcade each place gets its own colour. In the arcade the podium rows keep
        // the prefab's colours, and the rows below are dimmed as a whole.
        if (!IsArcadeRace()) {
            row.place->SetColor(ColorOfPlace(result.place));
        } else if (result.place > kPodiumPlaces) {
            row.SetTextColors(kOutOfPointsColor, kOutOfPointsColor);
        }
    }
}

void RaceResultsView::MarkPlayerRow(int place, bool isArcade) {
    // Places start at 1 and children at 0, so place 1 is child 0. This holds only if the rows were
    // added first, in the order of places, with nothing ahead of them in the container; the place
    // must not exceed the number of rows.
    auto& row = resultsContainer->Children().at(place - 1)->RequireComponent<RankInfo>();
    // In the arcade an own row below the podium gets a grey of its own and returns early, so it
    // misses the white background that marks the player's row elsewhere.
    if (isArcade && place > kPodiumPlaces) return row.SetTextColors(kOwnOutOfPointsColor, kOwnOutOfPointsColor);
    row.SetTextColors(isArcade ? Color::Black() : ColorOfPlace(place), Color::Black());
    row.container->SetColor(Color::White());
}

// The order runs from what needs only the statistics to what needs more. Trick points, mode
// sections and barrels are set in every case; the driver's card and the marked row need a ticket;
// the report and the experience also need a race outside the tutorial.
void RaceResultsView::SetPlayerStats(const RaceStats& raceStats) {
    raceStats.PrintStats();
    SetTrickPoints(raceStats);
    SetModeSections(raceStats);
    // Counting starts at 1 because child 0 of the container is no gold barrel. With 2 barrels won,
    // children 1 and 2 lose their covers and the third stays covered.
    for (int i = 1; i <= raceStats.goldBarrels; ++i) {
        barrelsContainer->Children().at(i)->Children().front()->SetActive(false);
    }
    // Either a full set of gold barrels or a new time record is enough.
    deservesConfetti = raceStats.goldBarrels == kMaxGoldBarrels || raceStats.timeRecord;

    const TrackData* trackData = TrackData::Find();
    if (!trackData) return;
    if (trackData->characterSelection) driverPicture->SetSprite(trackData->characterSelection->card);
    MarkPlayerRow(raceStats.place, IsArcadeRace());
    // Leaving here keeps tutorial runs out of the analytics and leaves the experience empty.
    if (Scenes::ActiveName() == kTutorialScene) return;
    ReportRace(*trackData, raceStats);
    SetExperience(*trackData, raceStats.bonusScore);
    if (raceStats.raceMode == ERaceMode::TimeTrial) RefreshLeaderboard();
}

void RaceResultsView::SetTrickPoints(const RaceStats& raceStats) {
    // Hits and short jumps are weighted, drifts are taken as they come: 2 hits, 4 jumps and 7
    // drifts give 6, 12 and 7.
    enemyHitVal = kPointsPerTrick * raceStats.enemyHits;
    miniJumpVal = kPointsPerTrick * raceStats.shortJumps;
    driftVal = raceStats.drifts;
    totalCoins = raceStats.coins;
    // Outside the arcade the race and total values keep their initial 0.
    if (raceStats.cupID != kArcadeCupID) return;
    arcadeSpecificStats->SetActive(true);
    // Only what the series really adds: a place off the podium, or a retry of a race whose points are in, counts 0.
    totalVal = raceVal = raceStats.settled.arcadePoints;
}

// The time trial swaps the regular section for its own and the side panel. The switch then adds a
// clock, a counter or both, according to the mode; modes that aren't listed add neither.
void RaceResultsView::SetModeSections(const RaceStats& raceStats) {
    const bool isTimeTrial = raceStats.raceMode == ERaceMode::TimeTrial;
    SetShown(*regularContainer, !isTimeTrial);
    SetShown(*timeTrialsContainer, isTimeTrial);
    SetShown(*sideStatsContainer, isTimeTrial);
    SetShown(*newRecord, isTimeTrial && raceStats.timeRecord);
    switch (raceStats.raceMode) {
        case ERaceMode::TimeAttack:
            SetModeClock(timeAttackSprite, raceStats.timer, ColorOf(TimeAttackPace(raceStats.timer)));
            break;
        case ERaceMode::PassTheFlags: SetModeCounter(flagSprite, raceStats.flagsCount, raceStats.maxFlags); break;
        case ERaceMode::CollectCoins:
            // The colour is judged against the par times of the running track, so a current
            // RaceManager must exist when a coin hunt is shown. This mode alone uses both the
            // clock and the counter, with the same icon.
            SetModeClock(redCoinSprite, raceStats.timer,
                         ColorOf(CoinHuntPace(raceStats.timer, RaceManager::Current()->TrackParTimes())));
            SetModeCounter(redCoinSprite, raceStats.specialCoins, raceStats.maxSpecialCoins);
            break;
        case ERaceMode::TimeTrial:
            SetModeClock(timeAttackSprite, raceStats.time, Color::White());
            if (raceStats.timeRecord) Log::Info("NEW RECORD!");
            break;
        default: break;
    }
}

// The real count and goal are stored and the display starts from 0, so that the items can be
// counted up later. The flag records that this mode has something to count.
void RaceResultsView::SetModeCounter(std::shared_ptr<const Sprite> icon, int count, int goal) {
    modeSpecificStats->SetActive(true);
    modeSpecificIcon->SetSprite(std::move(icon));
    hasSpecialCount = true;
    modeSpecificCount = count;
    modeSpecificGoal = goal;
    ShowModeCount(0);
}

void RaceResultsView::SetModeClock(std::shared_ptr<const Sprite> icon, float seconds, Color color) {
    SetShown(*timeContainer, true);
    timerIcon->SetSprite(std::move(icon));
    // The clock shows its final value straight away, unlike the counters.
    timeLabel->SetText(ClockText(seconds));
    timeLabel->SetColor(color);
}

void RaceResultsView::SetExperience(const TrackData& ticket, int bonusScore) {
    // The cup id only has to contain the custom mark, so ids that add something around it earn
    // nothing either.
    const bool earnsNone = Contains(ticket.cupID, kCustomRaceCupID);
    if (earnsNone) Log::Info("NO XP 4 YOU");
    // A custom race still gets a preview, with a gain of 0, because the level and the bar are
    // drawn from it. For other races the sign of the score is dropped: -40 counts as 40.
    experience = XpPreview::Of(ticket.playerLevelInfo, earnsNone ? 0 : std::abs(bonusScore));
    ShowLevelFill(experience->initialFill);
    ShowLevel(experience->level);
    // The event is sent while the screen is filled, so it doesn't depend on how far the animation
    // gets.
    if (experience->levelsUp) {
        AnalyticsManager::ReportAnalyticsEvent_Gameplay(EAnalyticsEvent_Gameplay::G_LevelUp, {{"levelUp", 1}});
    }
}

void RaceResultsView::ShowLevel(int level) {
    const std::string text = LevelTitle(level);
    currentLevel->SetText(text);
    sideCurrentLevel->SetText(text);
}

// Takes a percentage, while the bars expect a fraction: 45 fills both to 0.45. The main and side
// bars are set together so that they can't differ, whichever panel is visible.
void RaceResultsView::ShowLevelFill(float percent) {
    levelBar->SetFillAmount(percent / 100);
    sideLevelBar->SetFillAmount(percent / 100);
}

void RaceResultsView::SetSocialLeaderboard(bool status) {
    // The exchange stores the new status and returns the old one, so the list is refreshed only on
    // a real change. Setting true twice refreshes it once.
    if (std::exchange(socialLeaderboard, status) != status) RefreshLeaderboard();
}

void RaceResultsView::RefreshLeaderboard() {
    leaderboardsLoading->SetActive(true);
    // The old rows go at once, so entries of the previous list aren't left beside the loading
    // sign.
    DestroyChildren(ranks->Object());
    Log::Info("Fetching Leaderboard Data...");
}

void RaceResultsView::RestartRace() {
    const TrackData* trackData = TrackData::Find();
    // Other modes, and a race without a ticket, restart inside the running scene's systems. A time
    // trial is set up anew through the loader, because its ghost may change between runs.
    if (!trackData || trackData->raceMode != ERaceMode::TimeTrial) return RaceManager::Current()->RestartRaceSystems();

    // The chosen id outlives its toggle being switched off, so the id alone doesn't prove a
    // choice. The opponent's ghost is used only if an id is stored and a toggle in the list is
    // still on; otherwise the player's own best run is the rival.
    const bool localGhost = opponentID.empty() || !ranks->ActiveToggle();
    if (localGhost) Log::Info("LOCAL GHOST");
    StartTimeTrial(trackData->track, trackData->variation, localGhost);
}

}  // namespace ZurazUdez
