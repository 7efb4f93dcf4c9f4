/*
 * Runs the friends screen over whatever was open beneath it. LoadFriendsView remembers the state
 * it covers, puts its way back on the BackStack and shows the player's own summary; the unload
 * methods restore that state. Inside the screen, ShowPage switches between five pages and hides
 * the shared back and action buttons, which each page then claims again through Bind. The summary
 * area is shared too: ShowSummary fills it for the player as well as for a friend, from the same
 * SocialData.
 */
#include "app/friends/FriendsManager.h"

#include "app/backend/ServerManager.h"
#include "app/menu/BackStack.h"
#include "app/menu/MenuManager.h"
#include "app/save/DataManager.h"
#include "collection/preview/FriendRenderer.h"
#include "collection/profile/ProfileView.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"
#include "modes/cups/CupData.h"
#include "progression/hub/LevelTitle.h"
#include "services/Phone.h"

namespace ZurazUdez {
namespace {

const Registered<FriendsManager> registered;

constexpr std::string_view kSheet = "SOCIAL";

const std::string& SocialText(std::string_view key) {
    return Localization::GetLocalizedString(key, kSheet);
}

// The number stands on its own line above the caption, which is put in capitals after it is
// localised.
std::string Counter(int number, std::string_view key) {
    return fmt::format("<size=14> {0} </size>\n{1}", number, ToUpper(SocialText(key)));
}

void SetLabel(const Button& button, const std::string& text) {
    // A button without a text in its children is left as it is.
    if (Text* label = button.Object().GetComponentInChildren<Text>()) label->SetText(text);
}

}  // namespace

void FriendsManager::Describe(Schema<FriendsManager>& schema) {
    schema.Field("profilePic", &FriendsManager::profilePic)
        .Field("avatarName", &FriendsManager::avatarName)
        .Required("level", &FriendsManager::level)
        .Required("levelProgress", &FriendsManager::levelProgress)
        .Required("currentCup", &FriendsManager::currentCup)
        .Required("cupsCompleted", &FriendsManager::cupsCompleted)
        .Required("itemsBought", &FriendsManager::itemsBought)
        .Required("goldBarrels", &FriendsManager::goldBarrels)
        .Required("myStatisticsText", &FriendsManager::myStatisticsText)
        .Required("noFriendView", &FriendsManager::noFriendView)
        .Required("homeView", &FriendsManager::homeView)
        .Required("myfriendsView", &FriendsManager::myfriendsView)
        .Required("friendRequestView", &FriendsManager::friendRequestView)
        .Required("facebookfriendsView", &FriendsManager::facebookfriendsView)
        .Required("AllFriendsMenu", &FriendsManager::AllFriendsMenu)
        .Required("friendsPictureContainer", &FriendsManager::friendsPictureContainer)
        .Field("confirmationView", &FriendsManager::confirmationView)
        .Field("userInfo", &FriendsManager::userInfo)
        .Required("friendRenderer", &FriendsManager::friendRenderer)
        .Required("myGamesparksID", &FriendsManager::myGamesparksID)
        .Required("gamesparksFriendID", &FriendsManager::gamesparksFriendID)
        .Required("backButton", &FriendsManager::backButton)
        .Required("actionButton", &FriendsManager::actionButton)
        .Required("facebookButton", &FriendsManager::facebookButton)
        .Required("headerText", &FriendsManager::headerText)
        .Field("signInPopup", &FriendsManager::signInPopup)
        .Field("userAvatar", &FriendsManager::userAvatar)
        .Method("LoadFriendsView", &FriendsManager::LoadFriendsView)
        .Method("LoadHomeView", &FriendsManager::LoadHomeView)
        .Method("LoadFriendRequests", &FriendsManager::LoadFriendRequests)
        .Method("PreviewAsFriend", &FriendsManager::PreviewAsFriend)
        .Method("ShareID", &FriendsManager::ShareID)
        .Method("CopyID", &FriendsManager::CopyID)
        .Method("SendFriendRequest", &FriendsManager::SendFriendRequest)
        .Method("ValidateFriendID", &FriendsManager::ValidateFriendID);
}

void FriendsManager::LoadFriendsView() {
    // Raised with true here and with false at the end, so a return added in between would leave
    // the loading state on.
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingSection, true);
    // Only when the screen is closed. Called again while open, this would record the screen's own
    // back button and userInfo as the state to restore, and would push a second step back.
    if (!Object().IsActive()) {
        backButtonActiveInHierarchy = BackStack::IsBackButtonShown();
        userInfoState = userInfo && userInfo->IsActiveSelf();
        editors = CoveredEditors::Find();
        // With the profile beneath and no editors covered, going back also refreshes the profile's
        // avatar.
        const bool isOverProfile = FindComponent<ProfileView>() && !editors.Any();
        BackStack::Push(this, isOverProfile ? &FriendsManager::UnloadToProfile : &FriendsManager::UnloadFriendsView);
    }
    Object().SetActive(true);
    if (confirmationView) confirmationView->SetActive(false);
    if (userInfo) userInfo->SetActive(true);
    BackStack::ShowBackButton(true);

    ShowPage(noFriendView, "SOCIAL_FRIENDS");
    ShowOwnSummary();
    MenuManager::Instance()->ShowScreenOnTop(Object(), true);
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingSection, false);
}

void FriendsManager::UnloadToProfile() {
    // The avatar may have no view to go to by now, so the profile is looked up again instead of
    // being kept from the opening.
    if (auto* profileView = FindComponent<ProfileView>()) profileView->UpdateAvatarDisplay();
    UnloadFriendsView();
}

// Undoes LoadFriendsView from the state recorded there, and switches this object off last.
void FriendsManager::UnloadFriendsView() {
    friendRenderer->Object().SetActive(false);
    editors.Restore();
    if (confirmationView) confirmationView->SetActive(false);
    if (userInfo) userInfo->SetActive(userInfoState);
    BackStack::ShowBackButton(backButtonActiveInHierarchy);
    Object().SetActive(false);
}

// Serves both as the opening state and as the step back from a friend's summary, so it sets again
// everything that SetFriendsAvatar and LoadFriendStatistics change: the heading, the name's
// parent, the menu and the picture container.
void FriendsManager::ShowOwnSummary() {
    SaveGame& save = DataManager::LocalData();
    // `save` is the live save, not a copy, so a blank name is mended in place. It is saved at once
    // and the test does not hold the next time.
    if (save.displayName.empty() || save.displayName == " ") {
        save.displayName = kDefaultDisplayName;
        ServerManager::SaveGame();
    }
    myStatisticsText->SetText(SocialText("SOCIAL_STATS"));
    myGamesparksID->SetText(save.displayName);
    myGamesparksID->Object().Parent()->SetActive(true);
    if (userAvatar) {
        for (Image* picture : profilePic) picture->SetSprite(userAvatar->GetSprite());
    }
    ShowSummary(SocialData::Of(save));
    AllFriendsMenu->SetActive(true);
    friendsPictureContainer->SetActive(false);
}

void FriendsManager::SetFriendsAvatar(const SocialData& data) {
    AllFriendsMenu->SetActive(false);
    // Made active before the renderer is given the container's RawImage to draw to. The step
    // pushed at the end brings back the player's own summary, while the friends screen stays open.
    friendsPictureContainer->SetActive(true);
    LoadFriendStatistics(data);
    friendRenderer->ShowFriend(data, friendsPictureContainer->GetComponent<RawImage>());
    BackStack::Push(this, &FriendsManager::ShowOwnSummary);
}

// Takes the same path as a friend's summary, with data built from the player's own save.
void FriendsManager::PreviewAsFriend() {
    SetFriendsAvatar(SocialData::Of(DataManager::LocalData()));
}

void FriendsManager::LoadFriendStatistics(const SocialData& data) {
    myStatisticsText->SetText(SocialText("SOCIAL_FRIENDS"));
    myGamesparksID->Object().Parent()->SetActive(false);
    ShowSummary(data);
}

void FriendsManager::ShowSummary(const SocialData& data) {
    for (Text* name : avatarName) name->SetText(data.displayName);
    level->SetText(LevelTitle(data.level));
    levelProgress->SetFillAmount(data.levelProgress);
    const auto cups = CupData::LoadAll();
    // Shows the logo of the latest completed cup, or the first cup's when none is completed. With
    // 8 cups, 0 completed gives index 0, 3 gives index 2 and 20 gives index 7. The list must hold
    // at least one cup.
    currentCup->SetSprite(cups.at(std::clamp<int64_t>(data.cupsCompleted, 1, std::ssize(cups)) - 1)->cupLogo);
    cupsCompleted->SetText(Counter(data.cupsCompleted, "SOCIAL_CUPS"));
    itemsBought->SetText(Counter(data.itemsBought, "SOCIAL_ITEMS"));
    goldBarrels->SetText(Counter(data.goldBarrels, "SOCIAL_GOLDBARRELS"));
}

// Pages are matched by pointer, so `page` has to be one of these five, or all of them are hidden.
// Both buttons are switched off here, so a page must call Bind after this; a Bind made before it
// would be hidden again.
void FriendsManager::ShowPage(const SceneObject* page, std::string_view headerKey) {
    for (SceneObject* view : {noFriendView, homeView, myfriendsView, friendRequestView, facebookfriendsView}) {
        view->SetActive(view == page);
    }
    headerText->SetText(SocialText(headerKey));
    backButton->Object().SetActive(false);
    actionButton->Object().SetActive(false);
}

// The pages share these buttons, so the old handlers are cleared first. Otherwise one click would
// also run the action of a page visited earlier.
template <class Action>
void FriendsManager::Bind(Button& button, Action action) {
    button.Object().SetActive(true);
    button.onClick.Clear();
    button.onClick.Add(this, action);
}

void FriendsManager::LoadHomeView() {
    ShowPage(homeView, "SOCIAL_ADDFRIENDS");
    // Recorded for LoadFriendRequests, whose back button returns to the view noted here.
    previousView = EFriendsView::Home;
    Bind(*backButton, [this] { ShowPage(noFriendView, "SOCIAL_FRIENDS"); });
    // The one button has two roles: without a stored token it offers to sign in, with one it opens
    // the page of social friends.
    if (DataManager::LocalData().facebookAuthToken.empty()) {
        SetLabel(*facebookButton, Localization::GetLocalizedString("PROFILE_FBCONNECT", "PROFILE"));
        Bind(*facebookButton, [this] { signInPopup->ShowAllSignInOptions(); });
    } else {
        SetLabel(*facebookButton, SocialText("SOCIAL_ADDFBFRIENDS"));
        Bind(*facebookButton, &FriendsManager::ShowSocialFriends);
    }
}

void FriendsManager::ShowSocialFriends() {
    ShowPage(facebookfriendsView, "SOCIAL_ADDFBFRIENDS");
    Bind(*backButton, &FriendsManager::LoadHomeView);
}

// Shows one of the two request lists and makes the action button lead to the other. With
// `received` true the header says received and the button says sent; a click calls this again with
// false, which swaps both.
void FriendsManager::LoadFriendRequests(bool received) {
    ShowPage(friendRequestView, received ? "SOCIAL_RECEIVED" : "SOCIAL_SENT");
    Bind(*backButton,
         previousView == EFriendsView::Friends ? &FriendsManager::LoadFriendList : &FriendsManager::LoadHomeView);
    Bind(*actionButton, [this, received] { LoadFriendRequests(!received); });
    SetLabel(*actionButton, SocialText(received ? "SOCIAL_SENT" : "SOCIAL_RECEIVED"));
}

// Shares the text that the label shows, which ShowOwnSummary sets to the display name. CopyID
// takes the same text.
void FriendsManager::ShareID() {
    Services::Phone().system->Share("Zuraz Udez ID",
                                    Localization::Format("SOCIAL_SHAREIDCOPY", kSheet, myGamesparksID->GetText()));
}

void FriendsManager::CopyID() {
    Services::Phone().system->CopyToClipboard(myGamesparksID->GetText());
}

}  // namespace ZurazUdez
