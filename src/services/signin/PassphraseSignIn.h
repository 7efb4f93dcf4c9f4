// The desktop's sign-in of both kinds: a dialog asks for a name and a passphrase, and the identity is derived from
// them.
#pragma once

#include "services/signin/SignIn.h"

namespace Services {

class PassphraseSignIn : public SignInService {
public:
    bool IsSocialInitialized() const override { return isSocialInitialized; }
    Future<bool> InitializeSocial() override { return Future<bool>::Of(isSocialInitialized = true); }
    Future<SignInResult> LogInToSocial(const std::vector<std::string>&) override { return Ask(SignInProvider::Social); }
    bool IsLoggedInToSocial() const override { return social.has_value(); }
    void LogOutOfSocial() override { social.reset(); }
    Future<std::shared_ptr<const Engine::Texture>> FetchSocialPicture(std::string_view) override;

    Future<SignInResult> LogInToPlatform() override { return Ask(SignInProvider::Platform); }
    Future<CredentialState> GetPlatformCredentialState(std::string_view userId) override;

private:
    Future<SignInResult> Ask(SignInProvider provider);

    bool isSocialInitialized = false;
    // The ids of the users who are logged in.
    std::optional<std::string> social, platform;
};

}  // namespace Services
