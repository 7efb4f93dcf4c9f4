/*
 * Runs the kart editor on two maps: the look as it is saved and the selection being tried on.
 * LoadView fills both from the inventory, a click on a button changes only the selection, and
 * SaveChanges brings them together again with what the player owns. Each step ends in
 * ToggleBuyButton, which sets the save and buy buttons and tells the item buttons which of them is
 * chosen. Prices arrive on their own through a routine begun in OnStart.
 */
#include "collection/kart/editor/KartCustomizationView.h"

#include "app/PreferenceKeys.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/backend/ServerManager.h"
#include "app/menu/BackStack.h"
#include "app/menu/MenuManager.h"
#include "app/save/DataManager.h"
#include "collection/editing/PurchasePopup.h"
#include "collection/kart/editor/KartCustomizationButton.h"
#include "collection/preview/AvatarRenderer.h"
#include "collection/team/TeamManager.h"
#include "engine/storage/Prefs.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventManager.h"
#include "framework/general/ObjectTreeExtensions.h"
#include "framework/localization/Localization.h"
#include "progression/hub/LevelManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/shop/StoreView.h"
#include "progression/upgrades/UpgradeManager.h"

namespace ZurazUdez {
namespace {

using Editor = KartCustomizationView;
using enum EAnalyticsEvent_Customization;

const Registered<Editor> registered;

// By KartTab.
constexpr std::array kUsedEvents{T_KartCustomize_Front_Used, T_KartCustomize_Left_Used, T_KartCustomize_Back_Used,
                                 T_KartCustomize_Right_Used, T_KartCustomize_DriftParticles_Used};

constexpr int KeyOf(KartTab tab) {
    return static_cast<int>(tab);
}
// A tab's number serves as its toggle's index, its key in the map and its place in kUsedEvents.
// The first four also match StickerPosition by number, which SideOf relies on, so SideOf must not
// be given Drifts.
static_assert(KeyOf(KartTab::Drifts) == kDriftSkinKey);

StickerPosition SideOf(KartTab tab) {
    return static_cast<StickerPosition>(tab);
}

const std::string& KindName(KartItem item) {
    return Localization::GetLocalizedString(item.kind == KartCustomizable::Drift ? "KART_DRIFT" : "KART_STICKER",
                                            "GARAGE");
}

}  // namespace

void KartCustomizationView::Describe(Schema<KartCustomizationView>& schema) {
    schema.Required("root", &Editor::root)
        .Required("buttonPrefab", &Editor::buttonPrefab)
        .Required("buttonsContainer", &Editor::buttonsContainer)
        .Required("list", &Editor::list)
        .Required("saveButton", &Editor::saveButton)
        .Required("buyButton", &Editor::buyButton)
        .Required("buyPrice", &Editor::buyPrice)
        .Required("toggleTabButtons", &Editor::toggleTabButtons)
        .Required("kartRawImage", &Editor::kartRawImage)
        .Required("confirmationPopup", &Editor::confirmationPopup)
        .Required("teamView", &Editor::teamView)
        .Required("storeView", &Editor::storeView)
        .Field("getKartCustomizablesURL", &Editor::getKartCustomizablesURL);
    schema.Method("LoadView", &Editor::LoadView)
        .Method("ChooseTab", &Editor::ChooseTab)
        .Method("ReloadTab", &Editor::ReloadTab)
        .Method("SaveChanges", &Editor::SaveChanges)
        .Method("ShowConfirmationPopup", &Editor::ShowConfirmationPopup);
}

void KartCustomizationView::OnStart() {
    // Only the toggle that goes on matters here; the one that goes off at the same time must not
    // choose its tab.
    for (const KartTab tab : EnumValues<KartTab>()) {
        toggleTabButtons.at(KeyOf(tab))->onValueChanged.Add(this, [this, tab](bool isOn) {
            if (isOn) ChooseTab(tab);
        });
    }
    StartRoutine(LoadKartItemsData());
}

// Takes the prices from the backend when online, else those kept from an earlier run, else the
// items' own. Until it is done the table is empty, and KartItem::Price falls back on the items'
// own prices.
Routine KartCustomizationView::LoadKartItemsData() {
    std::optional<KartPrices> fresh;
    if (Prefs().GetInt(PreferenceKeys::kOnline) > 0) {
        const BackendAnswer answer = co_await ServerManager::Get(getKartCustomizablesURL, Auth::Token);
        fresh = KartItems::PricesFrom(answer);
        if (!fresh) Log::Warning("No prices of kart items from the backend. {}", answer.error);
    }
    KartPrices& saved = DataManager::LocalData().customizablePrices;
    if (!fresh && saved.Count() == 0) fresh = KartItems::AuthoredPrices();
    customizablesPrices = fresh.value_or(saved);
    // Without a new table there is nothing to store: the prices in use came out of the save.
    if (!fresh) co_return;
    saved = *fresh;
    ServerManager::SaveGame();
}

void KartCustomizationView::LoadView(KartEditorOrigin view) {
    // Noted only while the screen is closed. Once open it has hidden that button itself, and a
    // second LoadView would note false, leaving the button hidden after Leave.
    if (!IsOpen()) mainBackWasShown = BackStack::IsBackButtonShown();
    switch (view) {
        case KartEditorOrigin::Team: BackStack::Push(this, &Editor::UnloadKartView); break;
        case KartEditorOrigin::Store: BackStack::Push(this, &Editor::UnloadViewToStore); break;
        case KartEditorOrigin::Home: BackStack::Push(this, &Editor::UnloadViewToHome); break;
    }
    AudioManager::Instance()->PlayMusicTrack(MusicTracks::Shop, true);
    RestoreRenderedView();
    // The top bar comes in front for its wallet; its back button, left by the screen below, would hide this one's.
    MenuManager::Instance()->ShowScreenOnTop(Object(), true);
    BackStack::ShowBackButton(false);
    // ChooseTab comes after this because it builds the buttons from the selection filled here.
    LoadSavedKart();
    equippedSelection.clear();
    ChooseTab(KartTab::Front);
}

void KartCustomizationView::RestoreRenderedView() {
    root->SetActive(true);
    const PlayerTeam& team = LevelManager::Instance()->GetPlayerTeam();
    AvatarRenderer& stage = *AvatarRenderer::Instance();
    stage.ShowKart(TeamPart::FromTeamId(CardType::Kart, team.kartID).Index(),
                   TeamPart::FromTeamId(CardType::Tires, team.tiresID).Value(), false);
    stage.SetTargetRawImage(kartRawImage, false);
    TurnToTab();
}

void KartCustomizationView::LoadSavedKart() {
    const KartCustomizationMap& saved = LevelManager::Instance()->GetPlayerInventory()->kartCustomization;
    kartCustomization = saved;
    for (const StickerPosition side : EnumValues<StickerPosition>()) {
        // Each side gets an entry, even one the save lacks: with nothing stored under 2, the back
        // becomes kNoSticker. SelectedOn can then count on finding every key, and both maps start
        // out equal, so the save button stays off until something owned is chosen.
        const std::optional<ESticker> sticker = StickerOn(saved, side);
        kartCustomization[static_cast<int>(side)] = sticker ? static_cast<int>(*sticker) : kNoSticker;
    }
    kartCustomization[kDriftSkinKey] = static_cast<int>(DriftSkinOf(saved));
    selection = kartCustomization;
    AvatarRenderer::Instance()->LoadKartStickers(kartCustomization);
}

KartItem KartCustomizationView::SelectedOn(KartTab tab) const {
    return {tab == KartTab::Drifts ? KartCustomizable::Drift : KartCustomizable::Sticker, selection.GetOr(KeyOf(tab))};
}

KartCustomizationMap KartCustomizationView::OwnedSelection() const {
    // Starts from the saved look and replaces only what is owned. With 3 saved in front and 7
    // tried on but not owned, the front stays 3; choosing no sticker gives -1, which counts as
    // owned.
    KartCustomizationMap owned = kartCustomization;
    for (const KartTab tab : EnumValues<KartTab>()) {
        if (const KartItem item = SelectedOn(tab); item.IsOwned()) owned[KeyOf(tab)] = item.index;
    }
    return owned;
}

void KartCustomizationView::ChooseTab(KartTab tab) {
    currentTab = tab;
    // A notification could run this method a second time through the handler from OnStart.
    toggleTabButtons[KeyOf(tab)]->SetIsOnWithoutNotify(true);
    // The smoke shows only on its own tab, so the other tabs switch it off. ShowPreview reads
    // currentTab, which therefore has to be set first.
    if (tab == KartTab::Drifts) {
        ShowPreview();
    } else {
        AvatarRenderer::Instance()->DisableDisplayDrift();
    }
    LoadButtons();
    TurnToTab();
}

void KartCustomizationView::TurnToTab() {
    if (currentTab == KartTab::Drifts) return AvatarRenderer::Instance()->RotateKartToDrift();
    AvatarRenderer::Instance()->RotateKartToDecal(SideOf(currentTab));
}

void KartCustomizationView::LoadButtons() {
    DestroyChildren(*buttonsContainer);
    std::vector<KartCustomizationButton*> buttons;
    const auto add = [&](KartItem item) {
        buttons.push_back(&AddItemButton(*buttonPrefab, *buttonsContainer, item.index));
        buttons.back()->GetComponent<Button>()->onClick.Add(this, [this, item] { Preview(item); });
        return buttons.back();
    };
    const KartCustomizable kind = SelectedOn(currentTab).kind;
    // KartItem::All does not list the choice of no sticker, so it is added here. Drift skins have
    // no such choice.
    if (kind == KartCustomizable::Sticker) add({kind, kNoSticker})->SetupAsOffButton();
    for (const KartItem item : KartItem::All(kind)) add(item)->SetInfo(item, item.Price(customizablesPrices));

    // The sort is stable, so equal prices keep the order of the enum, and the off button, added
    // first at 0 coins, stays ahead of the free stickers. Prices of 0 (off), 200, 0 and 100 end up
    // as 0 (off), 0, 100 and 200.
    std::ranges::stable_sort(buttons, {}, &ItemButton::GetPrice);
    for (int place = 0; KartCustomizationButton * button : buttons) button->Object().SetSiblingIndex(place++);
    list->SetVerticalNormalizedPosition(1);
    // Its event lights up the chosen button, so the buttons must exist by now. Free items have
    // also been granted by SetInfo, so they count as owned here.
    ToggleBuyButton();
}

void KartCustomizationView::Preview(KartItem item) {
    selection[KeyOf(currentTab)] = item.index;
    ShowPreview();
    ToggleBuyButton();
}

void KartCustomizationView::ShowPreview() {
    const KartItem item = SelectedOn(currentTab);
    AvatarRenderer& stage = *AvatarRenderer::Instance();
    // No sticker is -1, which is no ESticker to show and has no code to note below.
    if (item.IsNoSticker()) return stage.DisableDisplaySticker(SideOf(currentTab));
    if (item.kind == KartCustomizable::Drift) {
        stage.ChangeDisplayDrift(static_cast<DriftSkin>(item.index));
    } else {
        stage.ChangeDisplaySticker(static_cast<ESticker>(item.index), SideOf(currentTab));
    }
    // Kept by tab for the analytics sent on saving. An item that is only tried on, or is already
    // the saved one, is not noted.
    if (item.IsOwned() && item.index != kartCustomization.GetOr(KeyOf(currentTab)))
        equippedSelection[currentTab] = item.Code();
}

void KartCustomizationView::ToggleBuyButton() {
    const KartItem item = SelectedOn(currentTab);
    EventManager::TriggerEvent(EZurazUdezEvent::KartCustomizationButtonsUpdated, item.index);
    // Only one of the two buttons shows, depending on whether the item on this tab is owned.
    saveButton->Object().SetActive(item.IsOwned());
    // This looks at all tabs, not just the current one: an owned sticker newly chosen in front can
    // still be saved after moving to the left side.
    saveButton->SetInteractable(OwnedSelection() != kartCustomization);
    buyButton->Object().SetActive(!item.IsOwned());
    if (!item.IsOwned()) buyPrice->SetText(std::to_string(item.Price(customizablesPrices)));
}

void KartCustomizationView::ShowConfirmationPopup() {
    const KartItem item = SelectedOn(currentTab);
    for (const auto* button : buttonsContainer->GetComponentsInChildren<KartCustomizationButton>()) {
        // A tab's buttons are all of one kind, so the index alone is enough to find the chosen
        // one.
        if (button->Item().index != item.index) continue;
        confirmationPopup->ShowConfirmationPopup(*button, KindName(item), [this, item] { ProcessPurchase(item); });
    }
}

// Puts the item in the vault and saves that, but does not equip it: the kart's saved look changes
// only in SaveChanges.
void KartCustomizationView::ProcessPurchase(KartItem item) {
    item.AddToVault();
    ++DataManager::LocalData().customizablesBought;
    MissionManager::IncrementMission(MissionType::Buy_KartCustomizable);
    LevelManager::Instance()->SavePlayerInventory();
    AnalyticsManager::ReportAnalyticsEvent_Customization(
        item.kind == KartCustomizable::Drift ? T_KartCustomize_DriftParticles_Buyed : T_KartCustomize_Sticker_Buyed,
        {{"item", item.Code()}});
    UpgradeManager::Instance()->GenericCelebration(
        item.Icon(), KindName(item), ToUpper(Localization::GetLocalizedString("AVATAR_BOUGHT", "AVATAR")));
    // The item is owned from here on, so this call notes it in equippedSelection. ReloadTab would
    // do that only on the drift tab; it is needed to rebuild the buttons and swap buy for save.
    ShowPreview();
    ReloadTab();
}

void KartCustomizationView::SaveChanges() {
    const KartCustomizationMap owned = OwnedSelection();
    // They differ when some tab holds an item that is not owned. The stage then drops it and shows
    // what is really stored.
    if (owned != selection) AvatarRenderer::Instance()->LoadKartStickers(owned);
    LevelManager& hub = *LevelManager::Instance();
    // All three become equal before ToggleBuyButton compares them, which is what turns the save
    // button off.
    hub.GetPlayerInventory()->kartCustomization = kartCustomization = selection = owned;
    MissionManager::IncrementMission(MissionType::Customize_Kart);
    hub.SavePlayerInventory();
    ToggleBuyButton();
    for (const auto& [tab, code] : equippedSelection) {
        AnalyticsManager::ReportAnalyticsEvent_Customization(kUsedEvents[KeyOf(tab)], {{"item", code}});
    }
}

// The part shared by every way out. It clears the smoke and the stickers off the stage, which
// other menus use too.
void KartCustomizationView::Leave() {
    root->SetActive(false);
    BackStack::ShowBackButton(mainBackWasShown);
    AvatarRenderer::Instance()->DisableDrifts();
    AvatarRenderer::Instance()->DisableAllStickers();
}

void KartCustomizationView::UnloadViewToHome() {
    Leave();
    AudioManager::Instance()->PlayMusicTrack(MusicTracks::Events, true);
}

void KartCustomizationView::UnloadKartView() {
    // Going back to the team also needs the change of music, so it goes through the way home. The
    // way to the store leaves the music alone.
    UnloadViewToHome();
    teamView->LoadTeamView();
    teamView->ChangeTab(CardType::Kart);
}

void KartCustomizationView::UnloadViewToStore() {
    Leave();
    storeView->ReturnToTabTeam();
}

}  // namespace ZurazUdez
