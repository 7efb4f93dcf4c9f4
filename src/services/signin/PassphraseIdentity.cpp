/*
 * Derives a user id and a token from a provider, a name and a passphrase without storing anything,
 * so the same three give the same identity again. Provider and name are hashed into a salt, which
 * also serves as the user id, and Argon2id turns the passphrase and that salt into the token.
 */
#include "services/signin/PassphraseIdentity.h"

#include <fmt/ranges.h>
#include <sodium.h>

#include <array>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"

namespace Services {
namespace {

// Changing any of these, or the salt's text, locks every player out of the linked account.
constexpr unsigned long long kPasses = 2;
constexpr size_t kMemoryBytes = 64 << 20;
constexpr size_t kTokenBytes = 32;

std::string Hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::optional<Identity> DeriveIdentity(SignInProvider provider, std::string_view name, std::string_view passphrase) {
    if (sodium_init() < 0) return std::nullopt;
    // Letter case and surrounding space in the name make no difference, but a change in what
    // EnumName gives for a provider would change its identities.
    const std::string account =
        fmt::format("Zuraz Udez/{}/{}", Engine::EnumName(provider), Engine::ToLower(Engine::Trim(name)));
    const std::vector<unsigned char> accountBytes(account.begin(), account.end());
    std::array<unsigned char, crypto_pwhash_SALTBYTES> salt;
    crypto_generichash(salt.data(), salt.size(), accountBytes.data(), accountBytes.size(), nullptr, 0);

    std::array<unsigned char, kTokenBytes> token;
    // This fails when the memory it works in, 64 << 20 = 67,108,864 bytes, cannot be had.
    if (crypto_pwhash(token.data(), token.size(), passphrase.data(), passphrase.size(), salt.data(), kPasses,
                      kMemoryBytes, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return std::nullopt;
    }
    return Identity{.userId = Hex(salt), .token = Hex(token)};
}

}  // namespace Services
