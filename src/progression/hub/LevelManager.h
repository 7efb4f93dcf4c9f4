// The player hub of the main menu. It holds the level record, the equipped team and the inventory while the menu is
// open; every screen reads and changes them through it, and each change is saved at once.
#pragma once

#include "app/save/PlayerInventory.h"
#include "app/wallet/Reward.h"
#include "collection/cards/Roster.h"
#include "progression/hub/PlayerLevelData.h"
#include "race/data/PlayerTeam.h"
#include "race/flow/RaceStats.h"

namespace Engine {
struct AudioClip;
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Framework::inline Avatar {
struct AvatarSkin;
struct Feature;
}  // namespace Framework::inline Avatar

namespace ZurazUdez {

class CardCreator;
class CupSystem;
class TeamOffer;
class WSC_Manager;

class LevelManager : public Component {
public:
    using PlayerLevelData = ZurazUdez::PlayerLevelData;

    // After the loading overlays, which it calls up, and before the screens, which read it when they start.
    static constexpr int kOrder = -50;

    static void Describe(Schema<LevelManager>& schema);

    // Empty outside the main menu.
    static Ref<LevelManager> Instance();

    // Reads the save file anew and takes its records.
    void LoadData();

    // From 0; shown plus one.
    int GetPlayerLevel() const { return playerLevelData->playerLevel; }
    // The XP, the total at which the next level is reached, and the total at which this one was.
    std::array<int, 3> GetPlayerXP() const;
    // Shows what the finish of the race has paid: the level it reached, or else the offer of coins for an advert.
    void ShowSettledRace(const SettledRace& settled);
    // Raises the level by one at once and pays its reward, then shows it.
    void LevelUp();
    // The level-up popup's button: shows the coins that the level paid.
    void GetNextTier();

    // Change what these give in place, then hand it back or call the matching save.
    const std::shared_ptr<PlayerLevelData>& PlayerData() const { return playerLevelData; }
    const std::shared_ptr<PlayerLevelData>& GetPlayerData() const { return playerLevelData; }
    void SetPlayerData(std::shared_ptr<PlayerLevelData> data);
    // Saves the level record as it stands.
    void SetPlayerLevelData();

    const PlayerTeam& GetPlayerTeam() const { return *playerTeam; }
    void SavePlayerTeam(PlayerTeam team);

    const std::shared_ptr<PlayerInventory>& GetPlayerInventory() const { return playerInventory; }
    void SetPlayerInventory(std::shared_ptr<PlayerInventory> inventory);
    void SavePlayerInventory() { SetInventoryData(); }

    std::vector<Unlockables>& GetUnlockablesOfType(CardType type) { return playerLevelData->OwnedOfKind(type); }
    // Nothing when it is not owned. The pointer lasts until something else of the kind is unlocked.
    Unlockables* GetUpgradeInfo(TeamPart part);

    std::vector<CupsPlayed>& GetCupProgress() { return playerLevelData->cupsProgress; }
    // Stores one level of the cup, or the whole of a cup that has no entry yet.
    void SetCupProgress(const CupsPlayed& cup, int index);
    void SaveCupProgress(std::vector<CupsPlayed> progress);

    WSC_PlayerEntry& GetEntry_WSC() { return playerLevelData->wSC_PlayerEntry; }
    void SetWSCPlayerEntry(WSC_PlayerEntry entry);

    // Adds to the lifetime counters; the count of finished cups is replaced instead, unless it is 0.
    static void SetPlayerStatistics(const RaceStats::Statistics& raceStatistics);
    // The same, without saving.
    static void AddToStatistics(const RaceStats::Statistics& raceStatistics);
    // Adds coins or gems that were paid to those counters.
    static void CountReward(Reward paid);

    const std::shared_ptr<AvatarSkin>& GetAvatarSkin() const { return avatarSkin; }
    // Shows it in the reveal popup.
    void AvatarItemBought(const Feature& item);

    // Card grants. Each draws and saves its cards at once; only the reveal, behind the loading overlay, takes time.
    // The free pack of the timers. It never charges.
    void OpenLevelCardPack();
    void CardsBundle(int quantity, CardType cardType);
    // `probability` is the chance in percent that an unthemed pack holds only cards which the player lacks.
    void CardsPack(int quantity, float probability, std::string_view itemID, CharacterType characterType);
    // Without a reveal.
    void CardsWSC(int quantity);
    // The last item of the kind of which cards are held, and all those of which none was ever drawn.
    std::optional<TeamPart> CheckCards(CardType typeofCard) const;
    std::vector<TeamPart> CheckNonExistent(CardType cardType) const;

    void CheckDynamicOpen();
    // What may greet the player back from a race is up: the level-up, the offer of coins or the request for a rating.
    bool IsGreeting() const;
    void RemindMeLater() { AnswerRateUs(false); }
    void CallRateUs();
    // Deletes the account.
    void LogOutFromGamesparks();
    void RestartApp();
    void GetFacebookPic() { StartRoutine(DownloadProfilePicture()); }

    // Never null. They stay the hub's own when the save is read again, and go back into it with their next change.
    std::shared_ptr<PlayerLevelData> playerLevelData = std::make_shared<PlayerLevelData>();
    std::shared_ptr<PlayerInventory> playerInventory = std::make_shared<PlayerInventory>();
    std::shared_ptr<PlayerTeam> playerTeam = std::make_shared<PlayerTeam>();
    // Raised when the team or the inventory has been saved.
    Signal<> looksChanged;

    Ref<SceneObject> levelUpPopup, rateUsWindow, coinAdPopup, mysteryAdView, backButton;
    Ref<TeamOffer> teamOffer;
    Ref<Button> profileAccess;
    Ref<Image> levelBar;
    std::shared_ptr<AudioClip> festejoClip;

private:
    void OnCreate() override;
    void OnStart() override;

    void CheckIfJustRaced();
    void CheckEvents();
    void GetPlayerLevelData();
    void SetInventoryData();
    void UpdateLevelBar();
    void ReloadsAllTexts();
    void OfferCoinAd();
    void OpenLevelUpPopup() { StartRoutine(OpenLevelUpPopupPls()); }
    void ShowLevelUp(int levelCoins);
    Routine OpenLevelUpPopupPls();
    void OnDynamicLink(const std::string& link);
    void AnswerRateUs(bool rated);
    Routine DownloadProfilePicture();

    void CardLevelUp();
    CardCreator& BeginGrant();
    Routine RevealGrant(PackType look, float delay);

    Ref<CupSystem> cupSystem;
    Ref<WSC_Manager> wSC_Manager;
    Ref<Text> levelText, newLevelText;
    std::shared_ptr<AvatarSkin> avatarSkin;
    bool loadingData = true;
    // What the level-up that shows has paid.
    int shownLevelCoins = 0;
};

}  // namespace ZurazUdez
