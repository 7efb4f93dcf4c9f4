// The friends screen: the player's own summary, and the pages for adding friends and answering requests.
// The backend has no friends service, so the lists stay empty and the operations on them do nothing.
#pragma once

#include "app/account/SignInManager.h"
#include "app/backend/SocialData.h"
#include "collection/editing/CoveredEditors.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/Button.h"

namespace ZurazUdez {

class FriendRenderer;

enum class EFriendsView { NoFriends, Home, Friends, FriendRequests, FacebookFriends };

struct FriendInfo {
    std::string displayName;
};

class FriendsManager : public Component {
public:
    static void Describe(Schema<FriendsManager>& schema);

    void LoadFriendsView();
    // The page for adding friends.
    void LoadHomeView();
    void LoadFriendRequests(bool received);
    void ShareID();
    void CopyID();
    // Shows a friend's summary and team in place of the player's.
    void SetFriendsAvatar(const SocialData& data);
    // The player as a friend would see them. No control opens it; the gallery does.
    void PreviewAsFriend();

    void GetFriendRequests() {}
    void LoadFriendList() {}
    void SendFriendRequest() {}
    void ValidateFriendID() {}

    // By friend id.
    std::map<std::string, FriendInfo> friends, sentRequests, receivedRequests;

private:
    void UnloadToProfile();
    void UnloadFriendsView();
    void ShowOwnSummary();
    void LoadFriendStatistics(const SocialData& data);
    void ShowSummary(const SocialData& data);
    void ShowPage(const SceneObject* page, std::string_view headerKey);
    void ShowSocialFriends();
    template <class Action>
    void Bind(Button& button, Action action);

    std::vector<Ref<Image>> profilePic;
    std::vector<Ref<Text>> avatarName;
    Ref<Text> level, cupsCompleted, itemsBought, goldBarrels, myStatisticsText, headerText;
    Ref<Image> levelProgress, currentCup, userAvatar;
    Ref<SceneObject> noFriendView, homeView, myfriendsView, friendRequestView, facebookfriendsView;
    Ref<SceneObject> AllFriendsMenu, friendsPictureContainer, confirmationView, userInfo;
    Ref<FriendRenderer> friendRenderer;
    // The friend id is the display name: the player id is a credential.
    Ref<Text> myGamesparksID;
    Ref<InputField> gamesparksFriendID;
    Ref<Button> backButton, actionButton, facebookButton;
    Ref<SignInManager> signInPopup;

    EFriendsView previousView = EFriendsView::NoFriends;
    // As they were when the screen opened.
    bool backButtonActiveInHierarchy = false, userInfoState = false;
    CoveredEditors editors;
};

}  // namespace ZurazUdez
