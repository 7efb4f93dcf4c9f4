/*
 * Makes random secrets, and derives from each one two separate digests: one to look it up by, one
 * as the key that seals data. Seal writes a fresh nonce and then the authenticated box into one
 * string, and Unseal takes that same layout apart. The key is derived anew in each call.
 */
#include "server/backend/store/Secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace Server {
namespace {

constexpr size_t kSecretBytes = 24;
constexpr size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
// With libsodium's 24-byte nonce and 16-byte tag this is 40, so 100 bytes of contents seal to 140.
constexpr size_t kSealOverhead = kNonceBytes + crypto_secretbox_MACBYTES;

using Digest = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

void StartSodium() {
    // Runs once, even with several threads. sodium_init() gives 1 when the library was already
    // started, which is no failure.
    static const bool isReady = sodium_init() >= 0;
    if (!isReady) throw std::runtime_error("The cryptography library did not start");
}

const unsigned char* BytesOf(std::string_view text) {
    return static_cast<const unsigned char*>(static_cast<const void*>(text.data()));
}

unsigned char* WritableBytesOf(std::string& text) {
    return static_cast<unsigned char*>(static_cast<void*>(text.data()));
}

// Digests of one secret for different purposes say nothing about one another.
Digest DigestFor(std::string_view purpose, std::string_view secret) {
    StartSodium();
    Digest digest;
    // The purpose is the hash's key, of which libsodium takes at most 64 bytes. A changed purpose
    // gives other digests, so values stored earlier would no longer match or open.
    crypto_generichash(digest.data(), digest.size(), BytesOf(secret), secret.size(), BytesOf(purpose), purpose.size());
    return digest;
}

Digest KeyOf(std::string_view secret) {
    return DigestFor("zuraz sealing key", secret);
}

}  // namespace

std::string NewSecret() {
    StartSodium();
    std::array<unsigned char, kSecretBytes> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string HashOf(std::string_view secret) {
    const Digest digest = DigestFor("zuraz look-up hash", secret);
    return {digest.begin(), digest.end()};
}

std::string Seal(std::string_view contents, std::string_view secret) {
    const Digest key = KeyOf(secret);
    std::string sealed(kSealOverhead + contents.size(), '\0');
    unsigned char* nonce = WritableBytesOf(sealed);
    randombytes_buf(nonce, kNonceBytes);
    crypto_secretbox_easy(nonce + kNonceBytes, BytesOf(contents), contents.size(), nonce, key.data());
    return sealed;
}

std::string Unseal(std::string_view sealed, std::string_view secret) {
    // Keeps the subtraction below from wrapping. Exactly kSealOverhead bytes is valid: it holds
    // empty contents.
    if (sealed.size() >= kSealOverhead) {
        std::string contents(sealed.size() - kSealOverhead, '\0');
        const std::string_view box = sealed.substr(kNonceBytes);
        // The tag is checked against the key, so another secret fails here just as altered bytes
        // do.
        if (crypto_secretbox_open_easy(WritableBytesOf(contents), BytesOf(box), box.size(), BytesOf(sealed),
                                       KeyOf(secret).data()) == 0) {
            return contents;
        }
    }
    throw std::runtime_error("A sealed value is damaged");
}

}  // namespace Server
