#include <gtest/gtest.h>

#include "services/signin/PassphraseIdentity.h"

namespace Services {
namespace {

// Linked accounts are found by this token: it must come out the same on every machine and in every version.
TEST(PassphraseIdentity, NeverChangesForTheSameWords) {
    const auto token = [](SignInProvider provider, const char* name, const char* passphrase) {
        return DeriveIdentity(provider, name, passphrase).value().token;
    };
    const std::string known = "66b1de649291b106cba445d1d98e72188506081d5dd34f2bbe8e420f8cd52fca";
    EXPECT_EQ(token(SignInProvider::Social, " Ñandú ", "three tall cacti"), known);
    EXPECT_NE(token(SignInProvider::Social, "ñandú", "three tall Cacti"), known);
    EXPECT_NE(token(SignInProvider::Platform, "ñandú", "three tall cacti"), known);
}

}  // namespace
}  // namespace Services
