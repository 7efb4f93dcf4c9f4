/*
 * Fills the profile screen from the local save and borrows the shared preview stage for the
 * avatar. LoadProfileView hides what lay beneath, draws the contents and then registers the back
 * action that fits where the player came from. Closing hands the screen back to the covered
 * editors.
 */
#include "collection/profile/ProfileView.h"

#include "app/menu/BackStack.h"
#include "app/menu/MenuManager.h"
#include "app/save/DataManager.h"
#include "collection/preview/AvatarRenderer.h"
#include "collection/profile/StatisticInfo.h"

namespace ZurazUdez {

const Registered<ProfileView, StatisticInfo> registered;

void ProfileView::Describe(Schema<ProfileView>& schema) {
    schema.Required("friendsView", &ProfileView::friendsView)
        .Required("statsContainer", &ProfileView::statsContainer)
        .Required("playerID", &ProfileView::playerID)
        .Required("avatarRawImage", &ProfileView::avatarRawImage)
        .Required("signInButton", &ProfileView::signInButton);
    schema.Method("LoadProfileView", &ProfileView::LoadProfileView);
}

void ProfileView::LoadProfileView() {
    // Read before the friends screen is hidden, because the answer chooses the back action below.
    const bool friendsViewState = friendsView->IsActive();
    friendsView->SetActive(false);
    editors = CoveredEditors::Find();

    const SaveGame& save = DataManager::LocalData();
    // The button shows only while neither sign-in token is saved.
    SetSignInButton(save.facebookAuthToken.empty() && save.appleAuthToken.empty());
    LoadStatistics();
    UpdateAvatarDisplay();
    BackStack::Push(this, friendsViewState ? &ProfileView::HideToFriendsView : &ProfileView::HideProfileView);
    MenuManager::Instance()->ShowScreenOnTop(Object(), true);
}

void ProfileView::LoadStatistics() {
    const PlayerStatistics& playerStatistics = *DataManager::LocalData().playerStatistics;
    for (size_t row = 0; row < kStatisticCounters.size(); ++row) {
        // Rows and counters are paired by position, so the container needs at least as many
        // children as there are counters, in the same order.
        statsContainer->Children().at(row)->RequireComponent<StatisticInfo>().SetPoints(playerStatistics.*
                                                                                        kStatisticCounters[row]);
    }
}

void ProfileView::UpdateAvatarDisplay() {
    Object().SetActive(true);
    AvatarRenderer& stage = *AvatarRenderer::Instance();
    stage.ShowCharacter(0);
    stage.SetTargetRawImage(avatarRawImage, true);
    playerID->SetText(DataManager::LocalData().displayName);
}

void ProfileView::HideProfileView() {
    Object().SetActive(false);
    editors.Restore();
}

void ProfileView::HideToFriendsView() {
    // The friends screen returns first, then the normal closing steps run.
    friendsView->SetActive(true);
    HideProfileView();
}

}  // namespace ZurazUdez
