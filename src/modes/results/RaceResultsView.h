// The screen that closes a race or an arena match. It is filled first (RaceResultsView.cpp), and then counts all up in
// real time and offers an advert for more coins (ResultsSequence.cpp). It pays nothing but that advert's coins.
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/results/XpPreview.h"
#include "race/flow/RankResults.h"

namespace Engine {
class AudioSource;
class ParticleSystem;
class ToggleGroup;
struct AudioClip;
}  // namespace Engine

namespace Framework::inline UI {
class UIAnimation;
}

namespace ZurazUdez {

class RaceStats;
class RankInfo;
class TrackData;

class RaceResultsView : public Component {
public:
    static void Describe(Schema<RaceResultsView>& schema);

    // In the order of their places.
    void SetGlobalResults(const std::vector<RankResults>& results);
    // An arena's rows: places, names and times.
    void SetMatchResults(const std::vector<RankResults>& results);
    // After the rows.
    void SetPlayerStats(const RaceStats& raceStats);
    void Show();

    void ShowRewardedAd();
    void RestartRace();
    // The time trial's list of opponents, which nothing fills.
    void SelectGhost(std::string_view id) { opponentID = id; }
    void SetSocialLeaderboard(bool status);

private:
    using Clip = std::shared_ptr<AudioClip>;

    void OnStart() override;

    RankInfo& AddRow(std::string_view name, float time);
    void MarkPlayerRow(int place, bool isArcade);
    void SetTrickPoints(const RaceStats& raceStats);
    void SetModeSections(const RaceStats& raceStats);
    void SetModeCounter(std::shared_ptr<const Sprite> icon, int count, int goal);
    void SetModeClock(std::shared_ptr<const Sprite> icon, float seconds, Color color);
    void SetExperience(const TrackData& ticket, int bonusScore);
    void RefreshLeaderboard();
    void ShowLevel(int level);
    void ShowLevelFill(float percent);

    Routine PlaySequence();
    Routine CountPoints(Ref<Text> label, int points, Clip loop);
    Routine CountModeItems();
    Routine CountCoins(int from, int to);
    Routine ShowBarrels();
    Routine FillLevelBar();
    void ShowCoins(int coins);
    void ShowModeCount(int count);
    void PlayLoop(Clip clip);
    void StopLoop();

    void SetUpRewardedAd();
    void OnAdReady(std::string_view placement);
    void OfferAd();
    void OnAdReward();
    void StopListeningToAd();

    // The side panel repeats the level and the coins for a time trial.
    Ref<Text> currentLevel, sideCurrentLevel;
    Ref<Image> levelBar, sideLevelBar;
    Ref<Text> coinsObtained, sideCoinsObtained;
    // Children 1 to 3 are gold barrels, each under a cover, its first child.
    Ref<SceneObject> barrelsContainer;
    Ref<Text> timeLabel, driftValue, miniJumpValue, enemyHitValue, raceValue, totalValue;
    Ref<SceneObject> arcadeSpecificStats, resultsContainer;
    Ref<RankInfo> rankPrefab;
    Ref<CanvasGroup> timeContainer, sideStatsContainer, newRecord, regularContainer, timeTrialsContainer;
    std::vector<Ref<UIAnimation>> barrels, buttons;
    Ref<UIAnimation> barrelGlow, levelUpBanner;
    Ref<SceneObject> modeSpecificStats;
    Ref<Text> modeSpecificLabel;
    Ref<Image> modeSpecificIcon, timerIcon, driverPicture;
    std::shared_ptr<const Sprite> redCoinSprite, flagSprite, timeAttackSprite;
    Ref<ParticleSystem> coinSparks, sideCoinSparks, confetti;
    Ref<SceneObject> adButton;
    Clip rankShow, counterLoop, coinsLoop, coinsEnd, barrelGet, barrelEnd, totalCounterLoop, levelUp;
    Ref<ToggleGroup> ranks;
    Ref<SceneObject> leaderboardsLoading;
    int adRewardCoins = 10;

    bool socialLeaderboard = false;
    std::string opponentID;
    Ref<AudioSource> audioSrc;
    std::vector<Ref<UIAnimation>> rankInfos;
    bool hasSpecialCount = false, deservesConfetti = false;
    int modeSpecificCount = 0, modeSpecificGoal = 0;
    int enemyHitVal = 0, miniJumpVal = 0, driftVal = 0, raceVal = 0, totalVal = 0, totalCoins = 0;
    // Nothing without a ticket, and in the tutorial.
    std::optional<XpPreview> experience;
};

}  // namespace ZurazUdez
