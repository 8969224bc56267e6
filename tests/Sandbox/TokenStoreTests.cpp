/*
 * Exercises the store that issues, checks, expires, revokes and refreshes sandbox tokens. Time
 * comes from a test run loop, so a lifetime passes by advancing the loop and not by waiting. An
 * access token and its refresh token end separately: expiry touches the first, revocation ends
 * both, and a successful redemption spends the second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Dispatch/RunLoop.hpp"
#include "Sandbox/TokenStore.hpp"

namespace token_store_tests {

using sandbox::RefreshKind;
using sandbox::TokenKind;

class SandboxTokenStore : public ::testing::Test {
protected:
    // The loop goes in before a test issues its first token, so that lifetimes are measured on the
    // clock that advance moves.
    void SetUp() override { loop = platform::TestRunLoop::install(); }
    std::shared_ptr<platform::TestRunLoop> loop;
    sandbox::TokenStore store;
    const sandbox::TokenOwner owner{"A1", "u1", "5550000001"};
};

TEST_F(SandboxTokenStore, AccessTokenLivesForItsLifetime) {
    const auto token = store.issue(TokenKind::MAG, owner, 10);
    // Without a RefreshKind argument the token comes with no refresh token.
    EXPECT_FALSE(token.refreshToken);
    // Equal arguments still give a new token string, so two sign-ins never share one.
    EXPECT_NE(token.token, store.issue(TokenKind::MAG, owner, 10).token);
    EXPECT_EQ(store.remainingSeconds(token.token), 10);
    loop->advance(9.9);
    ASSERT_TRUE(store.valid(token.token));
    EXPECT_EQ(store.valid(token.token)->owner.accountId, "A1");
    // With 9.9 of 10 seconds gone, the remaining 0.1 is reported as 0 while the token is still
    // valid. Zero therefore does not mean expired; the empty optional below does.
    EXPECT_EQ(store.remainingSeconds(token.token), 0);
    loop->advance(0.1);
    EXPECT_FALSE(store.valid(token.token));
    EXPECT_FALSE(store.remainingSeconds(token.token));
    // A zero or nonsensical lifetime gives a token that is never valid.
    EXPECT_FALSE(store.valid(store.issue(TokenKind::MAG, owner, 0).token));
    // NaN compares false with every number, so a lifetime check has to refuse it explicitly or by
    // the way its comparison is written.
    EXPECT_FALSE(store.valid(store.issue(TokenKind::MAG, owner, std::nan("")).token));
}

TEST_F(SandboxTokenStore, ExpireAndRevoke) {
    const auto a = store.issue(TokenKind::LOGIN, owner, 100, RefreshKind::Login);
    const auto b = store.issue(TokenKind::LOGIN, owner, 100, RefreshKind::Login);
    EXPECT_TRUE(store.expire(a.token));
    EXPECT_FALSE(store.valid(a.token));
    EXPECT_TRUE(store.valid(b.token));
    // Expiry ends the access token only; its refresh token still works.
    EXPECT_TRUE(store.redeem(*a.refreshToken, RefreshKind::Login));

    EXPECT_TRUE(store.revoke(b.token));
    EXPECT_FALSE(store.valid(b.token));
    EXPECT_FALSE(store.redeem(*b.refreshToken, RefreshKind::Login));
    EXPECT_FALSE(store.revoke("unknown"));
    EXPECT_FALSE(store.expire("unknown"));

    const auto c = store.issue(TokenKind::MAG, owner, 100);
    // Takes no token: whatever was issued before the call stops being valid.
    store.expireAll();
    EXPECT_FALSE(store.valid(c.token));
}

TEST_F(SandboxTokenStore, RefreshTokenKindsAndSingleUse) {
    struct Case {
        const char* name;
        RefreshKind issued;
        RefreshKind presented;
        bool accepted;
    };
    // A Login refresh token is accepted for both purposes, a Biometrics one for its own purpose
    // and not for Login.
    const Case cases[] = {
        {"password refresh", RefreshKind::Login, RefreshKind::Login, true},
        {"biometric enrolment", RefreshKind::Login, RefreshKind::Biometrics, true},
        {"biometric sign-in", RefreshKind::Biometrics, RefreshKind::Biometrics, true},
        {"biometric token as password token", RefreshKind::Biometrics, RefreshKind::Login, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto token = store.issue(TokenKind::LOGIN, owner, 100, c.issued);
        const auto grant = store.redeem(*token.refreshToken, c.presented);
        EXPECT_EQ(grant.has_value(), c.accepted);
        if (grant) {
            EXPECT_EQ(grant->owner.userId, "u1");
            EXPECT_FALSE(store.redeem(*token.refreshToken, c.presented)) << "second use";
        } else {
            // Presenting the wrong kind must leave the refresh token usable, so the same string is
            // now redeemed as the kind it was issued with.
            EXPECT_TRUE(store.redeem(*token.refreshToken, c.issued)) << "a refusal does not spend it";
        }
    }
}

} // namespace token_store_tests
