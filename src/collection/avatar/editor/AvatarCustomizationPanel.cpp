/*
 * Runs the screen on which the player tries on, buys and saves items for the avatar. Trying on
 * writes straight into the avatar's features, so the unsaved look lives there, while
 * previousVariationIndexes holds the choices to which items that are not owned fall back. The
 * usual path is LoadAvatarView, ShowForFeature for a slot, PreviewItem for a click, then
 * ProcessPurchase or SaveAvatar, and an Unload method on the way out. Work on the open slot goes
 * through fetureIndex and currentItem.
 */
#include "collection/avatar/editor/AvatarCustomizationPanel.h"

#include "app/PreferenceKeys.h"
#include "app/backend/ServerManager.h"
#include "app/menu/BackStack.h"
#include "app/menu/MenuManager.h"
#include "app/save/DataManager.h"
#include "collection/avatar/editor/AvatarAnalytics.h"
#include "collection/avatar/editor/ColorPickerPanel.h"
#include "collection/avatar/editor/CustomizationButton.h"
#include "collection/editing/PurchasePopup.h"
#include "collection/preview/AvatarRenderer.h"
#include "collection/profile/ProfileView.h"
#include "collection/team/TeamManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/audio/AudioManager.h"
#include "framework/general/ObjectTreeExtensions.h"
#include "framework/localization/Localization.h"
#include "progression/hub/LevelManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/shop/StoreView.h"

namespace ZurazUdez {
namespace {

using Editor = AvatarCustomizationPanel;

const Registered<Editor> registered;

PlayerInventory& Inventory() {
    return *LevelManager::Instance()->GetPlayerInventory();
}

// The cheapest first. What is promoted goes before them all, but for the empty choice.
void SortButtonsByPrice(SceneObject& list, bool hasEmptyChoice) {
    std::vector<CustomizationButton*> buttons = list.GetComponentsInChildren<CustomizationButton>();
    std::ranges::stable_sort(buttons, {}, &ItemButton::GetPrice);
    for (int place = 0; CustomizationButton * button : buttons) {
        // Moving a promoted button to the front pushes the earlier ones back by one. With prices
        // 10, 20 (promoted) and 30 and no empty choice, the places given are 0, 0 and 2, so the
        // order becomes 20, 10, 30. With an empty choice the front is place 1, so that choice has
        // to sort first. Of two promoted items, the dearer ends up in front.
        button->Object().SetSiblingIndex(button->Featured() ? hasEmptyChoice : place);
        ++place;
    }
}

}  // namespace

void AvatarCustomizationPanel::Describe(Schema<AvatarCustomizationPanel>& schema) {
    schema.Required("root", &Editor::root)
        .Required("tabs", &Editor::tabs)
        .Required("buttonPrefab", &Editor::buttonPrefab)
        .Required("featureVariationButtonsRoot", &Editor::featureVariationButtonsRoot)
        .Required("colorPickerPanel", &Editor::colorPickerPanel)
        .Required("saveButton", &Editor::saveButton)
        .Required("buyButton", &Editor::buyButton)
        .Required("buyPrice", &Editor::buyPrice)
        .Required("avatarRawImage", &Editor::avatarRawImage)
        .Required("displayNameText", &Editor::displayNameText)
        .Required("displayNameInput", &Editor::displayNameInput)
        .Required("confirmationPopup", &Editor::confirmationPopup)
        .Required("teamView", &Editor::teamView)
        .Required("storeView", &Editor::storeView)
        .Required("profileView", &Editor::profileView)
        .Field("avatarItemsURL", &Editor::avatarItemsURL);
    schema.Method("LoadAvatarView", &Editor::LoadAvatarView)
        .Method("ShowForFeature", &Editor::ShowForFeature)
        .Method("SwitchToTab", &Editor::SwitchToTab)
        .Method("SaveAvatar", &Editor::SaveAvatar)
        .Method("ShowConfirmationPopup", &Editor::ShowConfirmationPopup)
        .Method("CycleBodyType", &Editor::CycleBodyType)
        .Method("ToggleDisplayName", &Editor::ToggleDisplayName)
        .Method("ValueChangeCheck", &Editor::ValueChangeCheck);
}

void AvatarCustomizationPanel::OnStart() {
    avatar = AvatarRenderer::Instance()->Avatar();
    colorPickerPanel->onColorPicked.Add(this, &Editor::SetFeatureColor);
    StartRoutine(LoadAvatarItemsData());
}

Routine AvatarCustomizationPanel::LoadAvatarItemsData() {
    std::optional<AvatarItems> served;
    if (Prefs().GetInt(PreferenceKeys::kOnline) > 0) {
        const BackendAnswer answer = co_await ServerManager::Get(avatarItemsURL, Auth::Token);
        answer.LogBody();
        served = AvatarItems::FromAnswer(answer);
    }
    SaveGame& save = DataManager::LocalData();
    items = served ? *served : AvatarItems::LoadLocalData(save, avatar->skin());
    // A local list as long as the saved one is taken as already stored, so the save is not written
    // again.
    if (!served && items.itemsData.Count() == save.avatarItemsData.Count()) co_return;
    items.StoreIn(save);
    ServerManager::SaveGame();
}

void AvatarCustomizationPanel::LoadAvatarView(AvatarEditorOrigin currentView) {
    // Skipped while the screen is open, because the last line below hides the button and a second
    // call would remember it as hidden.
    if (!IsOpen()) mainBackWasShown = BackStack::IsBackButtonShown();
    // The skin is shared with every other avatar, such as a friend's or a ghost's.
    avatar->SetSerializedSkin("");
    AddFreeItemsToCloset();
    if (isEditing) ToggleDisplayName();
    displayNameText->SetText(DataManager::LocalData().displayName);
    equippedChanges.clear();
    // The snapshot has to follow the saved skin going on and precede UpdateInfo, whose
    // ShowForFeature calls Validate and reads it.
    SaveCloset();
    UpdateInfo();

    switch (currentView) {
        case AvatarEditorOrigin::Team: BackStack::Push(this, &Editor::UnloadToTeamView); break;
        case AvatarEditorOrigin::Profile: BackStack::Push(this, &Editor::UnloadToProfile); break;
        case AvatarEditorOrigin::Store: BackStack::Push(this, &Editor::UnloadToStore); break;
        case AvatarEditorOrigin::Home: BackStack::Push(this, &Editor::UnloadToHome); break;
    }
    AudioManager::Instance()->PlayMusicTrack(MusicTracks::Shop, true);
    // The top bar comes in front for its wallet; its back button, left by the screen below, would hide this one's.
    MenuManager::Instance()->ShowScreenOnTop(Object(), true);
    BackStack::ShowBackButton(false);
}

void AvatarCustomizationPanel::AddFreeItemsToCloset() {
    for (int feature = 0; feature < std::ssize(avatar->skin().features); ++feature) {
        for (int index = 0; const Feature& item : FeatureAt(feature).items) {
            // The index counts items, not variations: in a slot that can be empty, item 0 is the
            // empty choice and variation 0 is item 1. The empty choice has to be in the closet
            // too, or CheckIfCanSave would refuse a look that leaves the slot empty.
            if (item.price < 1) PlayerInventory::AddItemToUserCloset(feature, index);
            ++index;
        }
    }
    LevelManager::Instance()->SavePlayerInventory();
}

void AvatarCustomizationPanel::UpdateInfo() {
    root->SetActive(true);
    AvatarRenderer& stage = *AvatarRenderer::Instance();
    stage.ShowCharacter(0);
    stage.SetTargetRawImage(avatarRawImage, false);
    avatar->UpdateSkin();
    ShowForFeature(featureName);
}

// Worn means now on the avatar, bought or not. Variation -1 in a slot that can be empty gives item
// 0; an index outside the list makes at() throw.
const Feature& AvatarCustomizationPanel::WornItem(int featureIndex) const {
    const AvatarSkinFeature& feature = FeatureAt(featureIndex);
    return feature.items.at(feature.ItemIndexOf(feature.VariationIndex()));
}

bool AvatarCustomizationPanel::OwnsWornItem(int featureIndex) const {
    const AvatarSkinFeature& feature = FeatureAt(featureIndex);
    return PlayerInventory::IsItemInUserCloset(featureIndex, feature.ItemIndexOf(feature.VariationIndex()));
}

void AvatarCustomizationPanel::SwitchToTab() {
    const Toggle* chosen = tabs->RequireComponent<ToggleGroup>().ActiveToggle();
    if (chosen && chosen->Object().Name() != featureName) ShowForFeature(chosen->Object().Name());
}

void AvatarCustomizationPanel::ShowForFeature(const std::string& name) {
    const int index = avatar->skin().GetFeatureIndex(name);
    if (index < 0) return;
    featureName = name;
    fetureIndex = index;
    tabs->FindChild(name)->RequireComponent<Toggle>().SetIsOnWithoutNotify(true);
    // Takes off what was tried on and is not owned, in whichever slot; owned items that were tried
    // on stay on.
    Validate(false);
    colorPickerPanel->SetFeature(avatar->skin().features[index]);
    UpdateFeatureVariationButtons();
}

// Prefers an owned item other than the highlighted one, and falls back on the highlighted one when
// no other is owned. The empty choice does not count, and with nothing owned the result is null.
SceneObject* AvatarCustomizationPanel::OwnedItemToTryOn() const {
    SceneObject* worn = nullptr;
    for (CustomizationButton* button : featureVariationButtonsRoot->GetComponentsInChildren<CustomizationButton>()) {
        if (!button->HasBeenBought() || button->GetVariation() == AvatarSkinFeature::kOff) continue;
        if (button != currentItem.Get()) return &button->Object();
        worn = &button->Object();
    }
    return worn;
}

void AvatarCustomizationPanel::UpdateFeatureVariationButtons() {
    DestroyChildren(*featureVariationButtonsRoot);
    const AvatarSkinFeature& feature = FeatureAt(fetureIndex);
    CustomizationButton* worn = nullptr;
    for (int index = 0; index < std::ssize(feature.items); ++index) {
        const ItemStoreData terms = items.TermsOf(feature.items[index]);
        const bool isOwned = PlayerInventory::IsItemInUserCloset(fetureIndex, index);
        // A withdrawn item stays listed for a player who owns it, so that it can still be worn.
        if (!isOwned && !terms.availability) continue;
        const bool isFree = terms.price <= 0;
        // Free by the terms in force, which may differ from the price in the skin that
        // AddFreeItemsToCloset goes by.
        if (isFree && !isOwned) {
            PlayerInventory::AddItemToUserCloset(fetureIndex, index);
            LevelManager::Instance()->SavePlayerInventory();
        }

        CustomizationButton& button = AddItemButton(*buttonPrefab, *featureVariationButtonsRoot, index);
        button.SetInfo(feature.items[index], feature.VariationIndexOf(index), terms, isOwned || isFree);
        button.GetComponent<Button>()->onClick.Add(this, [this, &button] { PreviewItem(button); });
        if (button.GetVariation() == feature.VariationIndex()) worn = &button;
    }
    SortButtonsByPrice(*featureVariationButtonsRoot, feature.allowToggleOff);
    // Null if the worn item got no button, which Choose accepts. The colour comes last, since it
    // tints the icons of the buttons just made and refreshes the save button.
    Choose(worn);
    SetFeatureColor(feature.GetColor());
}

void AvatarCustomizationPanel::PreviewItem(CustomizationButton& button) {
    avatar->SetFatureVariation(FeatureAt(fetureIndex), button.GetVariation());
    // Owned items are noted for the report on saving; one not yet owned is noted by
    // ProcessPurchase once it is bought.
    if (button.HasBeenBought()) equippedChanges.push_back(WornItem(fetureIndex));
    Choose(&button);
    UpdateSaveButton();
}

void AvatarCustomizationPanel::Choose(CustomizationButton* button) {
    if (currentItem) currentItem->Highlight(false);
    currentItem = button;
    if (currentItem) currentItem->Highlight(true);
    // With no button chosen, nothing is for sale and Save is shown.
    const bool isForSale = currentItem && !currentItem->HasBeenBought();
    saveButton->Object().SetActive(!isForSale);
    buyButton->Object().SetActive(isForSale);
    if (isForSale) buyPrice->SetText(std::to_string(currentItem->GetPrice()));
}

void AvatarCustomizationPanel::SetFeatureColor(Color color) {
    AvatarSkinFeature& feature = FeatureAt(fetureIndex);
    color.a = feature.alphaValue;
    if (feature.allowSetColor) avatar->SetFeatureColor(feature, color);
    for (CustomizationButton* button : featureVariationButtonsRoot->GetComponentsInChildren<CustomizationButton>()) {
        if (button->GetVariation() != AvatarSkinFeature::kOff) button->icon->SetColor(color);
    }
    // A rebuild of the buttons passes through here too, so the comparison with the saved skin
    // keeps an unchanged look from being reported as a colour choice.
    if (currentItem && avatar->GetSerializedSkin() != Inventory().avatarSkin) {
        AvatarAnalytics::ReportColor(WornItem(fetureIndex), color);
    }
    UpdateSaveButton();
}

void AvatarCustomizationPanel::CycleBodyType() {
    // Wraps round: with two bodies, 1 goes to 0. FeatureAt and skin() follow the current body, so
    // the open slot's buttons have to be built again.
    avatar->SetBodyType((avatar->currentBodyType + 1) % static_cast<int>(avatar->bodyTypes.size()));
    UpdateFeatureVariationButtons();
}

void AvatarCustomizationPanel::ShowConfirmationPopup() {
    const std::string& name = Localization::GetLocalizedString(WornItem(fetureIndex).displayName, "AVATAR");
    confirmationPopup->ShowConfirmationPopup(*currentItem, name, [this] { ProcessPurchase(); });
}

void AvatarCustomizationPanel::ProcessPurchase() {
    const AvatarSkinFeature& feature = FeatureAt(fetureIndex);
    const Feature& item = WornItem(fetureIndex);
    // The item is on the avatar already from the preview, so it needs only its place in the
    // closet. This has to precede the rebuild below, which then makes its button as bought and
    // swaps Buy for Save.
    PlayerInventory::AddItemToUserCloset(fetureIndex, feature.ItemIndexOf(feature.VariationIndex()));
    ++DataManager::LocalData().customizablesBought;
    MissionManager::IncrementMission(MissionType::Buy_AvatarItem);
    LevelManager::Instance()->SavePlayerInventory();
    LevelManager::Instance()->AvatarItemBought(item);
    AvatarAnalytics::ReportBought(item);

    equippedChanges.push_back(item);
    UpdateFeatureVariationButtons();
}

bool AvatarCustomizationPanel::CheckIfCanSave() const {
    // Covers every slot, not just the open one, because the whole look is saved as one string.
    for (int index = 0; index < std::ssize(avatar->skin().features); ++index) {
        if (OwnsWornItem(index)) continue;
        Log::Debug("Can't save because {} - {} isn't in your closet", FeatureAt(index).slotName,
                   WornItem(index).displayName);
        return false;
    }
    return true;
}

void AvatarCustomizationPanel::UpdateSaveButton() {
    // The body type is stored beside the skin string, so a change of body is looked for
    // separately.
    const bool hasChanged =
        avatar->GetSerializedSkin() != Inventory().avatarSkin || avatar->currentBodyType != Inventory().bodyType;
    saveButton->SetInteractable(CheckIfCanSave() && hasChanged);
}

void AvatarCustomizationPanel::Validate(bool saving) {
    for (int index = 0; index < std::ssize(previousVariationIndexes); ++index) {
        if (!OwnsWornItem(index)) avatar->SetFatureVariation(FeatureAt(index), previousVariationIndexes[index]);
        if (!saving) continue;
        // Runs after this slot's unowned item has been put back, so it compares with what will be
        // saved. Try on owned hats A and then B: both are in equippedChanges, but A is no longer
        // worn, so only B is reported.
        for (const Feature& tried : equippedChanges) {
            if (tried.featureId == WornItem(index).featureId) AvatarAnalytics::ReportUsed(tried);
        }
    }
}

void AvatarCustomizationPanel::SaveCloset() {
    previousVariationIndexes.clear();
    for (const auto& feature : avatar->skin().features) previousVariationIndexes.push_back(feature->VariationIndex());
}

void AvatarCustomizationPanel::SaveAvatar() {
    if (isEditing) ToggleDisplayName();
    // Has to precede the writing of the skin, so that items tried on but not owned are put back
    // before the look is stored.
    Validate(true);
    MissionManager::IncrementMission(MissionType::Customize_Avatar);
    AvatarRenderer::Instance()->SelectCharacterAnimation(0);
    Inventory().avatarSkin = avatar->GetSerializedSkin();
    Inventory().bodyType = avatar->currentBodyType;
    LevelManager::Instance()->SavePlayerInventory();
    // The look just saved becomes the one to fall back on. The rebuild after it ends in
    // UpdateSaveButton, which finds no difference from the inventory and disables the button.
    SaveCloset();
    UpdateFeatureVariationButtons();
}

void AvatarCustomizationPanel::ToggleDisplayName() {
    isEditing = !isEditing;
    displayNameInput->SetInteractable(isEditing);
    if (isEditing) return displayNameInput->BeginEditing();
    displayNameInput->EndEditing();
    saveButton->SetInteractable(false);
}

void AvatarCustomizationPanel::ValueChangeCheck() {
    // Here the button depends on the two texts alone, not on the look; ToggleDisplayName disables
    // it again when editing ends.
    saveButton->SetInteractable(!displayNameInput->GetText().empty() && !displayNameText->GetText().empty());
}

// The saved look goes back on and is saved once more, which counts for the missions as any save does.
void AvatarCustomizationPanel::Leave() {
    // With no saved skin this puts on the default one, which SaveAvatar then stores.
    avatar->SetSerializedSkin("");
    SaveAvatar();
    root->SetActive(false);
    BackStack::ShowBackButton(mainBackWasShown);
}

void AvatarCustomizationPanel::UnloadToHome() {
    Leave();
    AudioManager::Instance()->PlayMusicTrack(MusicTracks::Events, true);
}

void AvatarCustomizationPanel::UnloadToTeamView() {
    UnloadToHome();
    teamView->LoadTeamView();
}

void AvatarCustomizationPanel::UnloadToProfile() {
    UnloadToHome();
    profileView->UpdateAvatarDisplay();
}

// Calls Leave directly, unlike the other ways out, so the switch to the Events track is not made
// here.
void AvatarCustomizationPanel::UnloadToStore() {
    Leave();
    storeView->ReturnToTabTeam();
}

}  // namespace ZurazUdez
