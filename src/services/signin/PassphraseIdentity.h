// The desktop's stand-in for an account with a sign-in provider: an identity derived from a name and a passphrase, so
// that the same words recover the same player on any machine and nothing needs to be stored.
#pragma once

#include <optional>
#include <string_view>

#include "services/signin/SignIn.h"

namespace Services {

// Slow on purpose (Argon2id). The name's letter case and outer blanks do not count. Nothing when memory runs out.
std::optional<Identity> DeriveIdentity(SignInProvider provider, std::string_view name, std::string_view passphrase);

}  // namespace Services
