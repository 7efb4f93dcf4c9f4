/*
 * Decides at start whether to stay out of the way, go straight to the menu or show the stop
 * between races. Setup waits for the score, then fills the screen and reveals it while the top ten
 * is still loading. The ticket carries everything onwards: its finished race is read first, then
 * overwritten with the next one, and both buttons leave through StartRace, which has the loading
 * scene take over.
 */
#include "modes/arcade/ArcadeLeaderboard.h"

#include "app/SceneNames.h"
#include "app/backend/ServerManager.h"
#include "app/save/DataManager.h"
#include "framework/audio/AudioManager.h"
#include "modes/arcade/ArcadeRules.h"
#include "modes/loading/LoadingScene.h"
#include "race/flow/RaceStats.h"

namespace ZurazUdez {

const Registered<ArcadeLeaderboard> registered;

void ArcadeLeaderboard::Describe(Schema<ArcadeLeaderboard>& schema) {
    using Self = ArcadeLeaderboard;
    schema.Required("loadingScene", &Self::loadingScene)
        .Required("root", &Self::root)
        .Required("noEntries", &Self::noEntries)
        .Required("leaderboardsLoading", &Self::leaderboardsLoading)
        .Required("levelUpPopup", &Self::levelUpPopup)
        .Required("playerPoints", &Self::playerPoints)
        .Required("trackName", &Self::trackName)
        .Required("raceNumber", &Self::raceNumber)
        .Required("newLevelText", &Self::newLevelText)
        .Required("top10Ranks", &Self::top10Ranks)
        .Required("trackIMG", &Self::trackIMG)
        .Required("festejoClip", &Self::festejoClip)
        .Field("getArcadeScoreURL", &Self::getArcadeScoreURL)
        .Field("getArcadeLeaderboardURL", &Self::getArcadeLeaderboardURL);
    schema.Method("StartRace", &Self::StartRace)
        .Method("GoToMainMenu", &Self::GoToMainMenu)
        .Method("GetNextTier", &Self::GetNextTier);
}

void ArcadeLeaderboard::OnStart() {
    const TrackData* ticket = TrackData::Find();
    // Other uses of the loading scene leave this component idle.
    if (!ticket || !LoadingScene::EndsArcadeRace(*ticket)) return;
    // With no race to go on to, the result stays in the ticket for the menu to settle.
    if (!ArcadeMode_Manager::NextRace() || ticket->sceneToLoad == kMainMenuScene) return GoToMainMenu();
    StartRoutine(Setup());
}

Routine ArcadeLeaderboard::Setup() {
    const BackendAnswer answer = co_await ServerManager::Get(
        getArcadeScoreURL + Services::EscapeUrl(DataManager::LocalData().arcadeID), Auth::Token);
    answer.LogBody();
    // A failed request or a missing score reads as 0 points and does not hold up the next race.
    const auto points = answer.Succeeded() ? Arcade::ReadScore(answer.At({"data"}), "points") : std::nullopt;
    if (!points) answer.LogNoResult("Retrieve Arcade score failed");
    playerPoints->SetText(fmt::format("{} PTS", points.value_or(0)));
    // Not awaited, so a slow leaderboard does not delay the rest of the screen.
    StartRoutine(LoadArcadeLeaderboard());

    TrackData& ticket = *TrackData::Find();
    // Must come before PrepareRace, which replaces the race stats that hold the settled result.
    ShowLevelUp(ticket.raceStats->settled);
    // OnStart begins Setup only when there is a next race; value() would throw without one.
    PrepareRace(ticket, ArcadeMode_Manager::NextRace().value());
    root->SetActive(true);
}

Routine ArcadeLeaderboard::LoadArcadeLeaderboard() {
    leaderboardsLoading->SetActive(true);
    const Services::FormFields form = {{"arcade_id", DataManager::LocalData().arcadeID}};
    const BackendAnswer answer = co_await ServerManager::Post(getArcadeLeaderboardURL, form, Auth::Token);
    answer.LogBody();
    std::vector<WSC_TopRank::Info> leaders;
    if (answer.Succeeded()) {
        leaders = Arcade::ReadLeaders(answer.At({"data"}));
    } else {
        answer.LogNoResult("Retrieve Arcade leaderboard failed");
    }
    // After a failure the list is still empty, so it ends in the same "no entries" view as an
    // empty leaderboard.
    WSC_TopRank::Fill(top10Ranks, leaders);
    noEntries->SetActive(leaders.empty());
    leaderboardsLoading->SetActive(false);
}

void ArcadeLeaderboard::ShowLevelUp(const SettledRace& settled) {
    if (!settled.levelUp) return;
    AudioManager::Instance()->StopMusic();
    AudioManager::Instance()->Play2DClip(festejoClip);
    // Shown one higher than stored: level 4 reads as 5.
    newLevelText->SetNumber(settled.levelUp->level + 1);
    levelUpPopup->SetActive(true);
}

void ArcadeLeaderboard::GetNextTier() {
    levelUpPopup->SetActive(false);
}

void ArcadeLeaderboard::PrepareRace(TrackData& ticket, const ArcadeMode_Manager::Race& next) {
    // The next race starts with stats of its own, not those of the race just finished.
    ticket.SetRaceStats(std::make_shared<RaceStats>());
    ticket.trackIndex = next.index;
    ticket.track = next.track.track;
    ticket.variation = next.track.variation;
    ticket.trackName = ticket.sceneToLoad = next.track.Scene();
    const PlayerLevelData& level = *DataManager::LocalData().levelData;
    // Copied from the save again, because the finish may have raised the level.
    ticket.SetPlayerLevel(level.playerLevel, level.playerXP, level.XPNextLevel(), level.lastTier);
    next.track.ShowIn(*trackIMG, *trackName);
    raceNumber->SetText(next.Caption());
}

void ArcadeLeaderboard::StartRace() {
    root->SetActive(false);
    loadingScene->Call("LoadTrackAsync");
}

void ArcadeLeaderboard::GoToMainMenu() {
    // Needs a ticket to exist. When OnStart calls this, the race stats are still those of the
    // finished race; once Setup is through, they are the fresh ones.
    TrackData::Find()->sceneToLoad = kMainMenuScene;
    StartRace();
}

}  // namespace ZurazUdez
