/*
 * Loads the player's records when the menu starts, shows what the last race led to, and passes on
 * dynamic links. OnCreate registers the shared instance that other screens ask for; OnStart either
 * leaves for the tutorial or loads the save and then deals with races, events and links. A
 * level-up goes through ShowLevelUp, which keeps the coins for the popup's button and raises
 * PlayerLevelUp; the listener for that event starts a routine that opens the popup when the menu
 * is ready.
 */
#include "progression/hub/LevelManager.h"

#include "app/PreferenceKeys.h"
#include "app/SceneNames.h"
#include "app/account/SignInManager.h"
#include "app/account/SocialPicture.h"
#include "app/backend/ServerManager.h"
#include "app/popups/GiveawayPopup.h"
#include "app/save/DataManager.h"
#include "collection/avatar/AvatarSkin.h"
#include "collection/team/TeamOffer.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventManager.h"
#include "modes/arcade/ArcadeMode_Manager.h"
#include "modes/cups/CupSystem.h"
#include "progression/championship/WSC_Manager.h"
#include "progression/hub/LevelTitle.h"
#include "progression/hub/Levels.h"
#include "progression/rewards/UnlockingBehavior.h"
#include "progression/upgrades/UpgradeManager.h"
#include "race/flow/TrackData.h"
#include "race/flow/TutorialSteps.h"
#include "services/Phone.h"

namespace ZurazUdez {
namespace {

const Registered<LevelManager> registered;

constexpr std::string_view kStorePage = "market://details?id=com.zurazudez.kart";

struct Registration {
    Ref<LevelManager> instance;
};

// The account popup, which asks a new player for a nickname on coming back from the first race, is answered first.
bool IsAccountPopupOpen() {
    const SignInManager* account = FindComponent<SignInManager>();
    return account && account->IsOpen();
}

// The route may stand anywhere in the cup ID, so "WSC" is found in "WSC_Sunday". Without a ticket
// the answer is false, which lets a caller use the ticket unchecked after a true answer.
bool CameFrom(std::string_view route) {
    const TrackData* ticket = TrackData::Find();
    return ticket && ticket->cupID.find(route) != std::string::npos;
}

}  // namespace

void LevelManager::Describe(Schema<LevelManager>& schema) {
    schema.Required("cupSystem", &LevelManager::cupSystem)
        .Required("wSC_Manager", &LevelManager::wSC_Manager)
        .Required("levelText", &LevelManager::levelText)
        .Required("levelBar", &LevelManager::levelBar)
        .Required("levelUpPopup", &LevelManager::levelUpPopup)
        .Required("newLevelText", &LevelManager::newLevelText)
        .Required("festejoClip", &LevelManager::festejoClip)
        .Required("rateUsWindow", &LevelManager::rateUsWindow)
        .Required("coinAdPopup", &LevelManager::coinAdPopup)
        .Required("mysteryAdView", &LevelManager::mysteryAdView)
        .Required("backButton", &LevelManager::backButton)
        .Required("teamOffer", &LevelManager::teamOffer)
        .Required("profileAccess", &LevelManager::profileAccess)
        .Required("avatarSkin", &LevelManager::avatarSkin);
    schema.Method("LevelUp", &LevelManager::LevelUp)
        .Method("GetNextTier", &LevelManager::GetNextTier)
        .Method("RemindMeLater", &LevelManager::RemindMeLater)
        .Method("CallRateUs", &LevelManager::CallRateUs)
        .Method("LogOutFromGamesparks", &LevelManager::LogOutFromGamesparks)
        .Method("RestartApp", &LevelManager::RestartApp);
}

Ref<LevelManager> LevelManager::Instance() {
    return Shared<Registration>().instance;
}

void LevelManager::OnCreate() {
    // A hub that finds another one registered neither replaces it nor listens for links, so a link
    // is not handled twice.
    if (!Instance()) {
        Shared<Registration>().instance = this;
        Services::Phone().system->dynamicLinkReceived.Add(this, &LevelManager::OnDynamicLink);
    }
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingSection, true);
}

void LevelManager::OnStart() {
    // Leaves before anything is loaded or listened to, as the tutorial scene takes over from the
    // menu.
    if (DataManager::LocalData().FTUE_Progress < kTutorialRaceDone) {
        Scenes::Load(kTutorialScene);
        return;
    }

    LoadData();
    CheckIfJustRaced();
    CheckEvents();
    EventManager::StartListening(EZurazUdezEvent::PlayerLevelUp, this, &LevelManager::OpenLevelUpPopup);
    EventManager::StartListening(EZurazUdezEvent::LanguageChanged, this, &LevelManager::ReloadsAllTexts);
    AudioManager::Instance()->PlayMusicTrack(MusicTracks::Events, true);
    CheckDynamicOpen();
}

void LevelManager::CheckIfJustRaced() {
    if (!CameFrom("WSC")) return;
    const std::shared_ptr<RaceStats>& race = TrackData::Find()->raceStats;
    // A race without stats, or one that was not finished, still opens the events view, but passes
    // false.
    wSC_Manager->LoadEventsView(race && race->finished);
}

void LevelManager::CheckEvents() {
    wSC_Manager->GetWSCID();
    ArcadeMode_Manager::Instance()->GetArcadeID();
}

void LevelManager::LoadData() {
    const SaveGame& save = DataManager::LoadData();
    GetPlayerLevelData();
    playerTeam = save.equippedTeam;
    if (save.inventory) {
        // The stored inventory has to be deserialized before InventoryLoaded tells the listeners
        // about it. A save without one gets a fresh, empty inventory through the usual setter.
        playerInventory = save.inventory;
        playerInventory->DeserializeInventory();
    } else {
        SetPlayerInventory(std::make_shared<PlayerInventory>());
    }
    EventManager::TriggerEvent(EZurazUdezEvent::InventoryLoaded);
    // Releases a level-up popup that is waiting for the records.
    loadingData = false;
    if (!save.facebookAuthToken.empty()) GetFacebookPic();
}

void LevelManager::AvatarItemBought(const Feature& item) {
    UpgradeManager::Instance()->SetOpenCardPackView().SetupAvatarItemBoughtView(item);
}

void LevelManager::GetPlayerLevelData() {
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingSection, true);
    playerLevelData = DataManager::LocalData().levelData;
    ReloadsAllTexts();
    UpdateLevelBar();
    // It takes the overlay away once it has settled the last race.
    cupSystem->SetEnabled(true);
}

void LevelManager::UpdateLevelBar() {
    levelBar->SetFillAmount(playerLevelData->LevelProgress());
}

void LevelManager::ReloadsAllTexts() {
    levelText->SetText(LevelTitle(GetPlayerLevel()));
}

std::array<int, 3> LevelManager::GetPlayerXP() const {
    return {playerLevelData->playerXP, playerLevelData->XPNextLevel(), playerLevelData->lastTier};
}

void LevelManager::ShowSettledRace(const SettledRace& settled) {
    UpdateLevelBar();
    if (settled.levelUp) {
        ShowLevelUp(settled.levelUp->coins);
    } else {
        OfferCoinAd();
    }
}

// A popup reference that is empty counts as closed.
bool LevelManager::IsGreeting() const {
    return std::ranges::any_of(std::array{levelUpPopup, coinAdPopup, rateUsWindow},
                               [](const Ref<SceneObject>& popup) { return popup && popup->IsActive(); });
}

void LevelManager::OfferCoinAd() {
    // The ticket is tested by itself because CameFrom is also false without one, and then there
    // was no race to come back from. A preference that was never set reads as "false" and so
    // allows the offer.
    if (TrackData::Find() && !CameFrom("WSC") && DataManager::LocalData().FTUE_Progress >= kTutorialDone &&
        Prefs().GetString(PreferenceKeys::kCoinAdPopup, "false") == "false") {
        coinAdPopup->SetActive(true);
    }
}

// The grant changes the level record in place, so it is saved before the new level is shown.
// ShowSettledRace skips both steps, since its level was already reached and paid.
void LevelManager::LevelUp() {
    const LevelReward reward = GrantNextLevel(*playerLevelData);
    SetPlayerLevelData();
    ShowLevelUp(reward.coins);
}

void LevelManager::ShowLevelUp(int levelCoins) {
    // The event carries only the level, so the coins are kept here for GetNextTier.
    shownLevelCoins = levelCoins;
    ReloadsAllTexts();
    EventManager::TriggerEvent(EZurazUdezEvent::PlayerLevelUp, GetPlayerLevel());
}

// Waits at least one frame, and then for as long as the records are loading or the account popup
// is open. The level is read after the wait, so the popup shows the one that holds by then.
Routine LevelManager::OpenLevelUpPopupPls() {
    do {
        co_await EndOfFrame();
        Log::Debug("waiting");
    } while (loadingData || IsAccountPopupOpen());
    AudioManager::Instance()->StopMusic();
    AudioManager::Instance()->Play2DClip(festejoClip);
    levelUpPopup->SetActive(true);
    ReloadsAllTexts();
    // A stored level of 3 is shown as 4.
    newLevelText->SetText(std::to_string(GetPlayerLevel() + 1));
}

void LevelManager::GetNextTier() {
    // The level paid them when it was reached.
    UpgradeManager::Instance()->RewardCurrency(CurrencyType::Coins, shownLevelCoins);
    levelUpPopup->SetActive(false);
}

// The link travels through the preference, not as an argument, so it must be stored before the
// check. OnStart runs the same check for a link that was stored earlier.
void LevelManager::OnDynamicLink(const std::string& link) {
    Prefs().SetString(PreferenceKeys::kDynamicLink, link);
    CheckDynamicOpen();
}

void LevelManager::CheckDynamicOpen() {
    Log::Debug("Opened with Dynamic Link? {}", Prefs().GetString(PreferenceKeys::kDynamicLink));
    GiveawayPopup::Instance()->CheckDynamicLink();
}

// Both answers are stored and close the window; they differ only in the value, "true" for rated
// and "false" for later.
void LevelManager::AnswerRateUs(bool rated) {
    Prefs().SetString(PreferenceKeys::kRateUs, rated ? "true" : "false");
    rateUsWindow->SetActive(false);
}

void LevelManager::CallRateUs() {
    // Stored before the store page opens, as the player may not come back to the app.
    AnswerRateUs(true);
    Services::Phone().system->OpenUrl(std::string(kStorePage));
}

void LevelManager::LogOutFromGamesparks() {
    Log::Info("<color=orange>RESET GAME</color>");
    // Both listeners from OnStart are removed before the deletion is asked for, so those events no
    // longer reach this hub's popup or texts.
    EventManager::StopListening(EZurazUdezEvent::PlayerLevelUp, this, &LevelManager::OpenLevelUpPopup);
    EventManager::StopListening(EZurazUdezEvent::LanguageChanged, this, &LevelManager::ReloadsAllTexts);
    ServerManager::Instance().DeleteUserData();
}

void LevelManager::RestartApp() {
    Scenes::Load(kLauncherScene);
}

Routine LevelManager::DownloadProfilePicture() {
    Log::Debug("Display picture");
    co_await ShowSocialPicture();
}

}  // namespace ZurazUdez
