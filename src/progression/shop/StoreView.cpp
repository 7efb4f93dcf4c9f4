/*
 * Opens and closes the shop and fills its tabs. An opening starts two routines: one fetches the
 * catalogue, the other reports an error if that takes too long. They share the flag timeout, which
 * is true while the listing is awaited. LoadTabItems decides from that flag and currentTab what is
 * visible, so it has to run after either changes. Hide takes the shop off the screen, and
 * UnloadStore also gives back the music and the views beneath.
 */
#include "progression/shop/StoreView.h"

#include "app/menu/BackStack.h"
#include "app/menu/MenuManager.h"
#include "app/popups/ErrorManager.h"
#include "app/save/DataManager.h"
#include "collection/avatar/editor/AvatarCustomizationPanel.h"
#include "collection/kart/editor/KartCustomizationView.h"
#include "collection/profile/ProfileView.h"
#include "collection/team/TeamManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"
#include "progression/shop/StoreShelves.h"

namespace ZurazUdez {
namespace {

const Registered<StoreView> registered;

// Keeps the loading screen from being a mere flash.
constexpr float kBuildDelay = 0.25f;
// Counted in real seconds; passing it brings up the error but does not cancel the fetch.
constexpr float kPatienceSeconds = 20;

void ShowLoadingScreen(bool shown) {
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingSection, shown);
}

}  // namespace

void StoreView::Describe(Schema<StoreView>& schema) {
    schema.Required("topBar", &StoreView::topBar)
        .Required("friendsView", &StoreView::friendsView)
        .Required("offersTabButton", &StoreView::offersTabButton)
        .Required("teamTabButton", &StoreView::teamTabButton)
        .Required("cardsTabButton", &StoreView::cardsTabButton)
        .Required("coinsTabButton", &StoreView::coinsTabButton)
        .Required("gemsTabButton", &StoreView::gemsTabButton)
        .Required("coinsText", &StoreView::coinsText)
        .Required("hardCurrencyText", &StoreView::hardCurrencyText)
        .Required("confirmWindow", &StoreView::confirmWindow)
        .Required("storeItemPrefab_Single", &StoreView::storeItemPrefab_Single)
        .Required("contentObject", &StoreView::contentObject)
        .Required("teamContentObject", &StoreView::teamContentObject)
        .Required("gemsContentObject", &StoreView::gemsContentObject)
        .Required("emptyNotice", &StoreView::emptyNotice)
        .Required("scrollView", &StoreView::scrollView)
        .Field("getStoreItemsURL", &StoreView::getStoreItemsURL);
    schema.Method("LoadStoreView", &StoreView::LoadStoreView)
        .Method("SelectTab", &StoreView::SelectTab)
        .Method("LoadCustomizeView", &StoreView::LoadCustomizeView);
}

void StoreView::LoadStoreView(int tab) {
    // A refused payment opens it while it is open.
    Hide();
    // LoadCustomizeView hides the shop without UnloadStore, so an entry may be left from the last
    // opening. It goes before the Push below adds a new one.
    BackStack::PopDelete(this, &StoreView::UnloadStore);

    currentTab = static_cast<EStoreItem>(tab);
    // Emptied first, since the fixed packs would otherwise be added once more at each opening.
    catalogue = {};
    for (const ServerItemData& pack : FixedCardPacks()) catalogue.Add(pack);
    ShowLoadingScreen(true);
    topBar->SetActive(false);
    Object().SetActive(true);
    StartRoutine(Load());
    StartRoutine(CallTimeout());
    LoadTabItems();

    // The event only tells of later changes, so the first figures are set by hand. Hide, called
    // above, has ended any earlier listening, which keeps the listener single.
    ReloadCurrency();
    EventManager::StartListening(EZurazUdezEvent::UpdateCurrencyDisplays, this, &StoreView::ReloadCurrency);
    AudioManager::Instance()->PlayMusicTrack(MusicTracks::Shop, true);
    // Looked up at each opening, because the shop may cover different screens. Either may be
    // missing, and UnloadStore checks for that.
    resetToProfile = FindComponent<ProfileView>();
    resetToTeam = FindComponent<TeamManager>();
    editors = CoveredEditors::Find();
    BackStack::Push(this, &StoreView::UnloadStore);
    MenuManager::Instance()->ShowScreenOnTop(Object(), false);
}

Routine StoreView::Load() {
    co_await NextFrame();
    co_await catalogue.GetStoreItemsFromServer(getStoreItemsURL, [this] { catalogue.LoadOffline(); });
    co_await Seconds(kBuildDelay);
    // Cleared before LoadTabItems, which lists no packs while it is set. It also keeps CallTimeout
    // silent when its wait ends.
    timeout = false;
    LoadTabItems();
    ShowLoadingScreen(false);
}

Routine StoreView::CallTimeout() {
    timeout = true;
    co_await RealSeconds(kPatienceSeconds);
    if (timeout)
        ErrorManager::Instance()->TriggerError(Localization::GetLocalizedString("ERROR_SERVER", "ERRORS"), false);
}

void StoreView::SelectTab(int tab) {
    if (std::exchange(currentTab, static_cast<EStoreItem>(tab)) != currentTab) LoadTabItems();
}

void StoreView::LoadTabItems() {
    using enum EStoreItem;
    // The button of the open tab is the one that cannot be pressed.
    offersTabButton->SetInteractable(currentTab != offerPack);
    teamTabButton->SetInteractable(currentTab != teamView);
    cardsTabButton->SetInteractable(currentTab != cardPack);
    coinsTabButton->SetInteractable(currentTab != coinPack);
    gemsTabButton->SetInteractable(currentTab != hardCurrencyPack);

    // The team and gems tabs have fixed content of their own. While the listing is awaited the
    // other tabs show neither packs nor the empty notice, since nothing is known yet.
    const bool listsPacks = !timeout && currentTab != teamView && currentTab != hardCurrencyPack;
    const StoreItems items =
        listsPacks ? ItemsOfTab(catalogue, currentTab, DataManager::LocalData().FTUE_Progress) : StoreItems{};
    teamContentObject->SetActive(currentTab == teamView);
    gemsContentObject->SetActive(currentTab == hardCurrencyPack);
    emptyNotice->SetActive(listsPacks && items.empty());
    scrollView->Object().SetActive(listsPacks);
    // Also called with an empty list, which clears the packs of the tab shown before.
    PopulateOfType(items);
}

void StoreView::PopulateOfType(const StoreItems& items) {
    while (!contentObject->Children().empty()) DestroyNow(contentObject->Children().back());
    // The old children are gone by now, so packs of two tabs never mix. Each new item gets the one
    // confirmation window that they all share.
    for (const ServerItemData& item : items)
        Instantiate(*storeItemPrefab_Single, contentObject).SetData(item, *confirmWindow);
    scrollView->SetHorizontalNormalizedPosition(0);
}

void StoreView::ReloadCurrency() {
    coinsText->SetNumber(DataManager::LocalData().coins);
    hardCurrencyText->SetNumber(DataManager::LocalData().gems);
}

// Also the first step of LoadStoreView, so it must work when the shop is not open. The loading
// screen is taken away only if this shop was still waiting, as another section may be using it.
void StoreView::Hide() {
    EventManager::StopListening(EZurazUdezEvent::UpdateCurrencyDisplays, this, &StoreView::ReloadCurrency);
    // The back key works while it loads.
    if (std::exchange(timeout, false)) ShowLoadingScreen(false);
    confirmWindow->Cancel();
    topBar->SetActive(true);
    Object().SetActive(false);
}

void StoreView::UnloadStore() {
    Hide();
    AudioManager::Instance()->PlayMusicTrack(MusicTracks::Events, true);
    // The stage goes back only after Hide has removed the shop.
    if (resetToProfile) resetToProfile->UpdateAvatarDisplay();
    editors.Restore();
    if (resetToTeam) resetToTeam->RestoreRenderedView();
}

// Uses Hide and not UnloadStore: the player is expected back, so the music and the covered views
// stay as they are. Any index but 0 opens the kart's editor.
void StoreView::LoadCustomizeView(int index) {
    Hide();
    friendsView->SetActive(false);
    if (index == 0) {
        FindComponent<AvatarCustomizationPanel>()->LoadAvatarView(AvatarEditorOrigin::Store);
    } else {
        FindComponent<KartCustomizationView>()->LoadView(KartEditorOrigin::Store);
    }
}

}  // namespace ZurazUdez
