// The avatar editor: a tab for each feature, its items and colours, and the avatar itself on the preview stage.
// Anything can be tried on, but only what the player owns is saved, and leaving drops what was not.
#pragma once

#include "collection/avatar/PlayerAvatar.h"
#include "collection/avatar/editor/AvatarItems.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"

namespace ZurazUdez {

class ColorPickerPanel;
class CustomizationButton;
class ProfileView;
class PurchasePopup;
class StoreView;
class TeamManager;

// Where the way back leads.
enum class AvatarEditorOrigin { Team = 1, Profile, Store, Home };

class AvatarCustomizationPanel : public Component {
public:
    static void Describe(Schema<AvatarCustomizationPanel>& schema);

    void LoadAvatarView(AvatarEditorOrigin currentView);
    bool IsOpen() const { return root->IsActive(); }
    // Shows it again, and takes the preview stage back from a screen that lay over it.
    void UpdateInfo();

    // Opens the tab of the feature of that name, if there is one.
    void ShowForFeature(const std::string& name);
    // Of the shown feature, an item that the player owns and is not wearing, and that is not the empty one; else one
    // that the player wears; else none.
    SceneObject* OwnedItemToTryOn() const;
    void SaveAvatar();
    void CycleBodyType();
    // Opens or locks the name field. What is typed there is not kept: a name is claimed through the account popup.
    void ToggleDisplayName();

private:
    void OnStart() override;
    Routine LoadAvatarItemsData();
    void AddFreeItemsToCloset();

    AvatarSkinFeature& FeatureAt(int index) const { return *avatar->skin().features.at(index); }
    const Feature& WornItem(int featureIndex) const;
    bool OwnsWornItem(int featureIndex) const;

    void SwitchToTab();
    void UpdateFeatureVariationButtons();
    void PreviewItem(CustomizationButton& button);
    void Choose(CustomizationButton* button);
    void SetFeatureColor(Color color);
    void ShowConfirmationPopup();
    void ProcessPurchase();

    bool CheckIfCanSave() const;
    void UpdateSaveButton();
    void Validate(bool saving);
    void SaveCloset();
    void ValueChangeCheck();

    void Leave();
    void UnloadToHome();
    void UnloadToTeamView();
    void UnloadToProfile();
    void UnloadToStore();

    Ref<SceneObject> root, featureVariationButtonsRoot;
    // It holds a toggle named after each feature.
    Ref<SceneObject> tabs;
    Ref<CustomizationButton> buttonPrefab;
    Ref<ColorPickerPanel> colorPickerPanel;
    Ref<Button> saveButton, buyButton;
    // The price of the item on show, on the buy button.
    Ref<Text> buyPrice;
    Ref<RawImage> avatarRawImage;
    Ref<Text> displayNameText;
    Ref<InputField> displayNameInput;
    Ref<PurchasePopup> confirmationPopup;
    Ref<TeamManager> teamView;
    Ref<StoreView> storeView;
    Ref<ProfileView> profileView;
    std::string avatarItemsURL = "api/cms/get-avatar-items/all";

    Ref<PlayerAvatar> avatar;
    AvatarItems items;
    std::string featureName = "Hat";
    int fetureIndex = 1;
    // Empty while what is worn is not listed.
    Ref<CustomizationButton> currentItem;
    // Each feature's variation at the last save.
    std::vector<int> previousVariationIndexes;
    // The owned items that were tried on since the screen opened.
    std::vector<Feature> equippedChanges;
    bool isEditing = false;
    // Whether the top bar's back button showed before the screen opened: the screen has its own.
    bool mainBackWasShown = false;
};

}  // namespace ZurazUdez
