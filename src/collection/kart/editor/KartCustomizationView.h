// The kart editor: a sticker for each side of the equipped kart, and the skin of its drift smoke.
// Anything can be tried on, but only what the player owns is saved.
#pragma once

#include "collection/kart/editor/KartItems.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"

namespace ZurazUdez {

class KartCustomizationButton;
class PurchasePopup;
class StoreView;
class TeamManager;

// Where the way back leads.
enum class KartEditorOrigin { Team, Store, Home };
// A tab's number is its key in a KartCustomizationMap.
enum class KartTab { Front, Left, Back, Right, Drifts };

class KartCustomizationView : public Component {
public:
    static void Describe(Schema<KartCustomizationView>& schema);

    void LoadView(KartEditorOrigin view);
    bool IsOpen() const { return root->IsActive(); }
    // Shows it again, and takes the preview stage back from a screen that lay over it.
    void RestoreRenderedView();

    void ChooseTab(KartTab tab);
    void ReloadTab() { ChooseTab(currentTab); }
    void SaveChanges();

private:
    void OnStart() override;
    Routine LoadKartItemsData();
    void LoadSavedKart();
    void TurnToTab();

    void LoadButtons();
    void Preview(KartItem item);
    void ShowPreview();
    void ToggleBuyButton();
    void ShowConfirmationPopup();
    void ProcessPurchase(KartItem item);

    KartItem SelectedOn(KartTab tab) const;
    // What a save would store: the selection, but the saved choice wherever the selected one is not owned.
    KartCustomizationMap OwnedSelection() const;

    void Leave();
    void UnloadViewToHome();
    void UnloadKartView();
    void UnloadViewToStore();

    Ref<SceneObject> root, buttonsContainer;
    Ref<KartCustomizationButton> buttonPrefab;
    Ref<ScrollView> list;
    Ref<Button> saveButton, buyButton;
    // The price of the item on show, on the buy button.
    Ref<Text> buyPrice;
    // In the order of KartTab.
    std::vector<Ref<Toggle>> toggleTabButtons;
    Ref<RawImage> kartRawImage;
    Ref<PurchasePopup> confirmationPopup;
    Ref<TeamManager> teamView;
    Ref<StoreView> storeView;
    std::string getKartCustomizablesURL = "api/cms/get-kart-items/all";

    KartPrices customizablesPrices;
    KartTab currentTab = KartTab::Front;
    // As it is saved, and as it is on the stage.
    KartCustomizationMap kartCustomization, selection;
    // By tab: the code of the last owned item that was newly chosen since the screen opened.
    std::map<KartTab, std::string> equippedSelection;
    // Whether the top bar's back button showed before the screen opened: the screen has its own.
    bool mainBackWasShown = false;
};

}  // namespace ZurazUdez
