// Player ids, tokens and download keys: how they are made, and the only two forms in which anything secret is stored.
#pragma once

#include <string>
#include <string_view>

namespace Server {

// 192 random bits as hexadecimal text.
std::string NewSecret();

// The bytes by which a secret is looked up. They do not help to open what it sealed.
std::string HashOf(std::string_view secret);

// Encrypts `contents` so that only the holder of `secret` can read them.
std::string Seal(std::string_view contents, std::string_view secret);
// Throws std::runtime_error when the bytes are damaged or were sealed with another secret.
std::string Unseal(std::string_view sealed, std::string_view secret);

}  // namespace Server
