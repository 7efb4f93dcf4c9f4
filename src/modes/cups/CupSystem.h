// The campaign screen. When the menu starts it settles the race that the player comes back from (CupReturn.cpp) and
// lays out the cups (CupSystem.cpp); an open cup shows its four races and starts them (CupTracks.cpp).
// It is authored disabled, and the player hub enables it once the level record is loaded.
#pragma once

#include "framework/patterns/MonoSingleton.h"
#include "modes/cups/CupData.h"

namespace Engine {
class Image;
class ScrollView;
class Text;
}  // namespace Engine

namespace ZurazUdez {

class CupObj;
class QuickRace;
class RaceStats;
class TeamIcons;
class TrackData;
class TrackObj;

class CupSystem : public MonoSingleton<CupSystem> {
public:
    using CupsPlayed = ZurazUdez::CupsPlayed;
    using TracksStatus = ZurazUdez::TracksStatus;

    static void Describe(Schema<CupSystem>& schema);

    // Without `overrideShow` it opens only while `shouldShowCups` holds.
    void ShowCampaignView(bool overrideShow);
    void OpenCup(int cup);
    void UnlockCup(const std::string& cupID, int cupIndex);
    // Opens the window of one of the open cup's races, unless it needs more barrels.
    void StartCup(int trackIndex);
    void CloseTrackInfo() { trackInfoWindow->SetActive(false); }
    void StartRace() { cups.at(selectedCup)->Launch(selectedTrack); }

    // The cards are laid out, and the loading overlay is gone.
    bool IsReady() const { return !cards.empty(); }

    bool shouldShowCups = true;

private:
    void OnStart() override;

    Routine ShowCups();
    void CountProgress();
    void BuildCard(int index);
    void ShowInHeader(int index);
    void ScrollTo(std::string_view cupID);
    void UnloadToMain();
    Routine ToggleRequirement(bool state, int selection);

    // Shows what the finish paid for the race of the ticket; it pays nothing itself.
    Routine SettleRace(Ref<TrackData> ticket);
    void OnLastLevelFirstPlayed(ECups cup);

    void CloseCup();
    void BuildTrackCards();
    void DestroyTrackCards();
    TracksStatus StatusOf(int trackIndex) const;
    Routine ToggleTrackRequirement(bool state, int selection);
    void ReloadsAllTexts();

    Ref<QuickRace> QuickRaceManager;
    Ref<SceneObject> modeSelection, cupView, trackView, barrelsView, trackInfoWindow, unlockCupView;
    Ref<SceneObject> menuButtonsBar, returnButton, cardPackTimer, adForCoins;
    // One placeholder for each cup, race and barrel.
    Ref<SceneObject> cupContainer, trackContainer, trackBarrelsContainer;
    Ref<ScrollView> cupScroll;
    Ref<Text> goldBarrelsText, campaignCupName, trackViewCupName, unlockedCupText;
    Ref<Text> trackName, gameMode, trackHighscore, howToInstructions;
    Ref<Image> campaignCupLogo, trackViewCupLogo, trackIMG, gameModeIMG, unlockedCupImage;
    Ref<TeamIcons> teamSelected;
    Ref<CupObj> cupPrefab;
    Ref<TrackObj> trackPrefab;
    std::shared_ptr<const Sprite> lockedSprite, lockToUnlockSprite;
    // By race mode; by level.
    std::vector<std::shared_ptr<const Sprite>> gameModeIcons, trackFrames;
    // The open cards take them in turn.
    std::vector<Color> cardColors;

    std::vector<std::shared_ptr<CupData>> cups;
    std::vector<Ref<CupObj>> cards;
    std::vector<Ref<TrackObj>> trackCards;
    int playerGoldBarrels = 0;
    int selectedCup = 0, selectedTrack = 0;
    // The furthest cup that is open: the home screen names it, and the list starts at it.
    int lastCupPlayed = 0;
    bool adForCoinsActive = false;
};

}  // namespace ZurazUdez
