// The shop: packs of cards and of coins for gems, the way to the two editors, and how gems are earned. It may open
// over any screen, and asks the backend for its listing each time.
#pragma once

#include "collection/editing/CoveredEditors.h"
#include "engine/ui/controls/ScrollView.h"
#include "progression/shop/PurchaseConfirmation.h"
#include "progression/shop/StoreItem.h"

namespace ZurazUdez {

class ProfileView;
class TeamManager;

class StoreView : public Component {
public:
    static void Describe(Schema<StoreView>& schema);

    // A tab is the value of an EStoreItem.
    void LoadStoreView(int tab);
    void SelectTab(int tab);
    void ReturnToTabTeam() { LoadStoreView(static_cast<int>(EStoreItem::teamView)); }
    void UnloadStore();
    // Leaves for the avatar's editor (0) or the kart's, whose way back leads here.
    void LoadCustomizeView(int index);

private:
    Routine Load();
    Routine CallTimeout();
    void LoadTabItems();
    void PopulateOfType(const StoreItems& items);
    void ReloadCurrency();
    void Hide();

    Ref<SceneObject> topBar, friendsView, contentObject, teamContentObject, gemsContentObject, emptyNotice;
    Ref<Button> offersTabButton, teamTabButton, cardsTabButton, coinsTabButton, gemsTabButton;
    Ref<Text> coinsText, hardCurrencyText;
    Ref<ScrollView> scrollView;
    Ref<PurchaseConfirmation> confirmWindow;
    Ref<StoreItem> storeItemPrefab_Single;
    std::string getStoreItemsURL = "api/cms/get-store-item/all";

    StoreCatalogue catalogue;
    EStoreItem currentTab = EStoreItem::offerPack;
    // From the opening until the listing is there.
    bool timeout = false;
    // What it covers, and gives the preview stage back to.
    Ref<ProfileView> resetToProfile;
    Ref<TeamManager> resetToTeam;
    CoveredEditors editors;
};

}  // namespace ZurazUdez
