// Signing in with an outside account, to which the game's own account is then linked.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/Future.h"

namespace Engine {
class Texture;
}

namespace Services {

// A social network, or the phone maker's own sign-in.
enum class SignInProvider { Social, Platform };

// Neither may be logged or stored.
struct Identity {
    std::string userId;
    // The same for every sign-in of this person.
    std::string token;
};

struct SignInResult {
    std::optional<Identity> identity;
    std::string error;
};

enum class CredentialState { NotFound, Authorized, Revoked };

class SignInService {
public:
    virtual ~SignInService() = default;

    virtual bool IsSocialInitialized() const = 0;
    virtual Future<bool> InitializeSocial() = 0;
    virtual void ReportAppActivation() {}
    virtual Future<SignInResult> LogInToSocial(const std::vector<std::string>& readPermissions) = 0;
    virtual bool IsLoggedInToSocial() const = 0;
    virtual void LogOutOfSocial() = 0;
    // Null when there is no picture.
    virtual Future<std::shared_ptr<const Engine::Texture>> FetchSocialPicture(std::string_view graphPath) = 0;

    virtual Future<SignInResult> LogInToPlatform() = 0;
    virtual Future<CredentialState> GetPlatformCredentialState(std::string_view userId) = 0;
};

}  // namespace Services
