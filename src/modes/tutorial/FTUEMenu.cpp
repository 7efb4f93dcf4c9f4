#include "modes/tutorial/FTUEMenu.h"

#include "app/PreferenceKeys.h"
#include "app/account/SignInManager.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/backend/ServerManager.h"
#include "app/save/DataManager.h"
#include "app/wallet/EconomyManager.h"
#include "collection/avatar/editor/AvatarCustomizationPanel.h"
#include "collection/cards/CardsView.h"
#include "collection/cards/LootboxView.h"
#include "collection/kart/editor/KartCustomizationView.h"
#include "collection/team/TeamManager.h"
#include "engine/storage/Prefs.h"
#include "framework/ui/Panel.h"
#include "modes/cups/CupSystem.h"
#include "modes/tutorial/FTUEButton.h"
#include "progression/calendar/WeeklyRewardManager.h"
#include "progression/hub/LevelManager.h"
#include "progression/shop/StoreView.h"
#include "progression/upgrades/UpgradeManager.h"
#include "race/flow/TrackData.h"
#include "race/flow/TutorialSteps.h"

namespace ZurazUdez {
namespace {

const Registered<FTUEMenu> registered;

constexpr int kCoinsGift = 200, kGemsGift = 25;
constexpr float kHomeDelay = 1;
// The longest that the level-up screen takes to show itself, in real seconds.
constexpr float kLevelUpDelay = 1;
// The pack's opening has begun; the view is given time to show itself before its end is watched for.
constexpr float kRevealSeconds = 3;
constexpr float kUpgradePopupDelay = 0.2f;
// The card packs.
constexpr int kPacksTab = 2;

int Progress() {
    return DataManager::LocalData().FTUE_Progress;
}

// Whether the component exists on an active object.
template <class T>
bool IsShowing() {
    return FindComponent<T>() != nullptr;
}

bool IsSignedIn() {
    const SaveGame& save = DataManager::LocalData();
    return !save.facebookAuthToken.empty() || !save.appleAuthToken.empty();
}

// A quick race, a time trial and a championship race come back to the menu with a ticket that names no cup.
bool IsBackFromRaceOutsideCups() {
    const TrackData* ticket = TrackData::Find();
    return ticket && (Contains(ticket->cupID, "CustomRace") || Contains(ticket->cupID, "WSC"));
}

}  // namespace

void FTUEMenu::Describe(Schema<FTUEMenu>& schema) {
    schema.Required("panels", &FTUEMenu::panels)
        .Required("trackExitButton", &FTUEMenu::trackExitButton)
        .Required("signInPopup", &FTUEMenu::signInPopup)
        .Required("calendar", &FTUEMenu::calendar)
        .Required("teamView", &FTUEMenu::teamView);
    schema.Method("RunEventTutorial", &FTUEMenu::RunEventTutorial);
}

void FTUEMenu::OnStart() {
    Log::Info("<color=lime>Current FTUE Progress {0}</color>", Progress());
    StartRoutine(RunSteps());
}

// Each lesson runs to its end before the progress is read again, so that one visit may hold several.
Routine FTUEMenu::RunSteps() {
    // The hints hide themselves as they start, after this: one shown now would be hidden at once.
    co_await NextFrame();
    if (Progress() == kTutorialRaceDone) co_await PlayFirstTrack();
    if (Progress() == kFirstRaceDone) co_await ExplainCardsAndGiftCoins();
    if (Progress() == kCardsExplained) co_await OpenCardPack();
    if (Progress() == kFirstPackOpened) co_await LevelUpTulso();
    if (Progress() == kFirstUpgradeDone) co_await GiftGems();
    // The customisation waits for the next visit.
    if (Progress() == kGemsGiven) {
        co_await ExplainStore();
        co_return;
    }
    if (Progress() == kShopExplained && !IsBackFromRaceOutsideCups()) co_await ExplainCustomization();
}

Routine FTUEMenu::PlayFirstTrack() {
    using enum EFTUEPanel;
    if (Prefs().GetInt(PreferenceKeys::kOnline, 1) == 1 && !IsSignedIn()) signInPopup->ShowSignIn();
    co_await Seconds(kHomeDelay);
    co_await Until([] { return FindObject("Home") != nullptr; });

    CupSystem::Instance()->ShowCampaignView(false);
    co_await ShowHint(CupSelect);
    co_await ShowHint(TrackSelect);
    // The first race is not to be left before it is run.
    trackExitButton->SetActive(false);
    PanelOf(TrackSelect).Hide();
}

Routine FTUEMenu::ExplainCardsAndGiftCoins() {
    using enum EFTUEPanel;
    const Ref<LevelManager> hub = LevelManager::Instance();
    const Ref<SceneObject> levelUpScreen = hub ? hub->levelUpPopup : Ref<SceneObject>();
    const auto isLevelUpShowing = [&levelUpScreen] { return levelUpScreen && levelUpScreen->IsActive(); };
    // The level-up waits for the account popup, and so does this: by the frame after it has closed, a level-up that
    // the race has earned is showing, and is not to be played twice.
    if (signInPopup->IsOpen()) {
        co_await Until([this] { return !signInPopup->IsOpen(); });
        co_await EndOfFrame();
        co_await NextFrame();
    }
    // The cup screen calls up the level-up that the race has paid once it has read the ticket, and it shows at the end
    // of that frame.
    if (const Ref<CupSystem> cups = CupSystem::Existing(); cups && !cups->IsReady()) {
        co_await Until([cups] { return !cups || cups->IsReady(); });
        co_await EndOfFrame();
        co_await NextFrame();
    }
    if (hub && !isLevelUpShowing() && !DataManager::LocalData().cardPackTimers->cardPacks.at(0).isSet) {
        hub->LevelUp();
        // Its screen comes up a frame or so later.
        for (float waited = 0; !isLevelUpShowing() && waited < kLevelUpDelay; waited += Time::RealDelta()) {
            co_await NextFrame();
        }
    }
    while (isLevelUpShowing()) co_await EndOfFrame();
    co_await EndOfFrame();

    co_await ShowHint(GetCardPack);
    co_await ShowHint(WaitToOpenCard);
    co_await ShowHint(GetCoins);
    const ServerManager::SavedTogether together;
    EconomyManager::AddCurrency(CurrencyType::Coins, kCoinsGift, "FTUE Coins");
    Advance(kCardsExplained);
}

Routine FTUEMenu::OpenCardPack() {
    using enum EFTUEPanel;
    co_await ShowHint(EFTUEPanel::OpenCardPack);
    const bool opening = PressedControl(EFTUEPanel::OpenCardPack);
    Log::Info("Looking for Unlocking behaviour");
    if (opening) co_await Until([] { return IsShowing<LootboxView>(); });
    Advance(kFirstPackOpened);
    if (!opening) co_return;
    co_await RealSeconds(kRevealSeconds);
    Log::Info("Wating for unlocking behaviour to hide");
    co_await Until([] {
        const LootboxView* view = FindComponent<LootboxView>();
        return !view || !view->GetRoot().IsActive();
    });
}

Routine FTUEMenu::LevelUpTulso() {
    using enum EFTUEPanel;
    Log::Info("Must show upgrade panel");
    co_await ShowHint(Upgrade);
    co_await ShowHint(Team);
    co_await ShowHint(SelectCard);

    Log::Info("Must show team panel");
    if (PressedControl(SelectCard)) co_await Until([] { return IsShowing<TeamManager>(); });
    if (TeamManager* team = FindComponent<TeamManager>()) team->GoToCharacter(MiniCharacters::Tulso);
    co_await ShowHint(UpgradeButton);

    if (PressedControl(UpgradeButton)) {
        co_await Until([] { return IsShowing<UpgradeManager>(); });
        co_await Seconds(kUpgradePopupDelay);
    }
    // Above the upgrade popup.
    Object().SetSiblingIndex(std::numeric_limits<int>::max());
    co_await ShowHint(UpgradeVelocity);
    co_await ShowHint(UpgradeVelocityConfirmation);
    Advance(kFirstUpgradeDone);
}

Routine FTUEMenu::GiftGems() {
    co_await Until([] { return !IsShowing<TeamManager>(); });
    co_await Until([] { return !IsShowing<CardsView>(); });
    co_await ShowHint(EFTUEPanel::GetGems);
    const ServerManager::SavedTogether together;
    EconomyManager::AddCurrency(CurrencyType::Hard_Currency, kGemsGift, "FTUE Gems");
    Advance(kGemsGiven);
}

Routine FTUEMenu::ExplainStore() {
    using enum EFTUEPanel;
    co_await ShowHint(StoreButton);
    if (PressedControl(StoreButton)) co_await Until([] { return IsShowing<StoreView>(); });
    co_await ShowHint(BuyCardPack);
    if (StoreView* store = FindComponent<StoreView>()) store->SelectTab(kPacksTab);
    co_await ShowHint(BuyCardPackButton);
    Advance(kShopExplained);
}

Routine FTUEMenu::ExplainCustomization() {
    using enum EFTUEPanel;
    co_await ShowHint(Avatar_TeamView);
    teamView->LoadTeamView();
    teamView->GoToCharacter(MiniCharacters::Avatar);
    co_await ShowHint(Avatar_EditButton);
    co_await ShowHint(Avatar_TutorialText);
    co_await ShowHint(Avatar_SelectHair);

    if (AvatarCustomizationPanel* editor = FindComponent<AvatarCustomizationPanel>()) {
        editor->ShowForFeature("Hair");
        // A hairdo that the player has, and not the empty one, which would leave the driver bald.
        if (SceneObject* hairdo = editor->OwnedItemToTryOn()) SpotOf(Avatar_EquipItem).PointAt(*hairdo);
    }
    co_await ShowHint(Avatar_EquipItem);
    co_await ShowHint(Avatar_SaveChanges);
    co_await Until([] {
        const AvatarCustomizationPanel* editor = FindComponent<AvatarCustomizationPanel>();
        return !editor || !editor->IsOpen();
    });

    if (SceneObject* view = FindObject("TeamView")) {
        if (TeamManager* team = view->GetComponent<TeamManager>()) team->ChangeTab(CardType::Kart);
    }
    co_await ShowHint(Kart_EditButton);
    co_await ShowHint(Kart_TutorialNext);
    co_await ShowHint(Kart_SelectSticker);
    co_await ShowHint(Kart_SaveChanges);

    if (KartCustomizationView* editor = FindComponent<KartCustomizationView>()) editor->ChooseTab(KartTab::Drifts);
    co_await ShowHint(Kart_TabToParticles);
    co_await ShowHint(Kart_TutorialParticles);

    Advance(kTutorialDone);
    AnalyticsManager::ReportAnalyticsEvent_General(EAnalyticsEvent_General::MM_Tutorial, {{"Level", "TUTORIAL"}});
}

Routine FTUEMenu::EventTutorial() {
    co_await ShowHint(EFTUEPanel::Events_EventView);
    CupSystem::Instance()->shouldShowCups = true;
    Advance(kTutorialDone);
}

Routine FTUEMenu::ShowHint(EFTUEPanel hint) {
    // The account popup lies below the hints, and is closed first, if only by choosing to stay a guest. The day's
    // reward, which opens with the menu, is collected first too, and so is what greets the player back from a race.
    co_await Until([this] {
        const Ref<LevelManager> hub = LevelManager::Instance();
        return !signInPopup->IsOpen() && !calendar->IsOpen() && !(hub && hub->IsGreeting());
    });
    Panel& panel = PanelOf(hint);
    panel.Show();
    co_await Until([&panel] { return !panel.Object().IsActiveSelf(); });
}

FTUEButton& FTUEMenu::SpotOf(EFTUEPanel hint) const {
    return Ref(PanelOf(hint).Object().FindChild("Tap"))->RequireComponent<FTUEButton>();
}

bool FTUEMenu::PressedControl(EFTUEPanel hint) const {
    return SpotOf(hint).PressedControl();
}

void FTUEMenu::Advance(int progress) {
    DataManager::LocalData().FTUE_Progress = progress;
    ServerManager::SaveGame();
}

}  // namespace ZurazUdez
