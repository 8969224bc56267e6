/*
 * Checks that tokens saved through KeychainInteractorImpl live in the keychain and not in the
 * object, and when the read callback runs.
 */
#include "VeltroCommon/Domain/Keychain/KeychainInteractorImpl.hpp"

#include "tests/VeltroCommon/Data/Keychain/KeychainFixture.hpp"

namespace veltro {
namespace keychain_interactor_impl_tests {

class KeychainInteractor : public testing::KeychainFixture {};

TEST_F(KeychainInteractor, SeparateInteractorsSeeTheSameTokens) {
    KeychainInteractorImpl writer;
    KeychainInteractorImpl reader;
    // Saving through one interactor and reading through the other shows that neither keeps the
    // token to itself.
    ASSERT_TRUE(save(writer, "login-token", "loginauthtoken", inSeconds(60)).gotValue);
    auto outcome = read(reader, "loginauthtoken");
    EXPECT_EQ(outcome.calls, 1);
    // A stored token arrives after the call has returned, unlike the empty answer for a stampless
    // one below.
    EXPECT_FALSE(outcome.beforeReturn);
    EXPECT_EQ(outcome.token, "login-token");

    reader.removeTokenItem("loginauthtoken");
    EXPECT_EQ(read(writer, "loginauthtoken").token, "");
}

TEST_F(KeychainInteractor, StamplessTokenIsEmptyBeforeTheCallReturns) {
    // Written straight to the keychain, past the interactor, so no expiry accompanies the token.
    // Reading it must also remove it, as the last line checks.
    ASSERT_FALSE(keychain().set("orphan", "loginauthtoken"));
    KeychainInteractorImpl interactor;
    auto outcome = read(interactor, "loginauthtoken");
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.beforeReturn);
    EXPECT_EQ(outcome.token, "");
    EXPECT_FALSE(keychain().get("loginauthtoken").value);
}

TEST_F(KeychainInteractor, BiometricTokenRoundTrip) {
    KeychainInteractorImpl interactor;
    ASSERT_TRUE(save(interactor, "bio-token", "TouchIDRefreshToken", inSeconds(60), true).gotValue);
    EXPECT_EQ(read(interactor, "TouchIDRefreshToken").token, "bio-token");
}

} // namespace keychain_interactor_impl_tests
} // namespace veltro
