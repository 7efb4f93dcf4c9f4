// The menu's account popup. It links the account to an outside sign-in, brings back the save of an account that was
// linked on another device, and lets the player choose a user name, which it asks for by itself when one is due.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "services/signin/SignIn.h"

namespace ZurazUdez {

enum class SignInOption { Guest, Facebook, AppleSignIn };

// What the game asks of the social network, here and when the launcher logs in to it again.
inline const std::vector<std::string> kSocialReadPermissions = {"public_profile", "email"};

class SignInManager : public Component {
public:
    static void Describe(Schema<SignInManager>& schema);

    // The sign-in page: with the social network alone, or with both ways to sign in.
    void ShowSignIn();
    void ShowAllSignInOptions();
    // The user-name page if a name is due; otherwise the popup closes.
    void ShowUsernameView();
    void ShowUsernameChangeWarning();
    void Close() { root->SetActive(false); }
    bool IsOpen() const { return root->IsActive(); }

    void FacebookConnect_bttn();
    void SignInWithApple();
    void ValidateNewUser();
    void ResetWarning() { errorMessage->SetText(""); }
    // Only the first change is granted.
    void ConfirmUsernameChange();

private:
    void OnStart() override;
    void ShowPage(const SceneObject* page);
    void StartUnlessBusy(Routine routine);
    // The account is linked to a sign-in: the popup closes, and nothing offers to link it any more.
    void ShowLinked();

    Routine ClaimName(std::string name);
    void ShowNameError(std::string_view key, std::string_view sheet = "PROFILE");

    Routine SignInToSocial();
    Routine SignInToPlatform();
    Routine CheckAccount(SignInOption option, Services::Identity identity);
    Routine Recover(std::string playerId);
    Routine Link(SignInOption option, Services::Identity identity);
    Routine ShowSocialProfile();

    Ref<SceneObject> root, signInView, usernameView, warningView, appleLoginButton, confirmChangeButton;
    Ref<InputField> usernameField;
    Ref<Text> errorMessage, warningBody;
    std::vector<Ref<Text>> avatarName;
    std::vector<Ref<Image>> profilePic;

    std::string registerURL = "api/access";
    std::string recoverProfileURL = "api/cms/retrieve-user";
    std::string updateUserURL = "api/user-update";
    std::string getProfanityURL = "api/cms/get-words/all";
    std::string loadDataURL = "api/get-save-data";

    RoutineHandle request;
};

}  // namespace ZurazUdez
