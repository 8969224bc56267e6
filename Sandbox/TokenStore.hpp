#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"
#include "Sandbox/TokenKind.hpp"

namespace sandbox {

// Who a token speaks for.
struct TokenOwner {
    std::string accountId;
    std::string userId;
    std::string mdn;
};

struct IssuedToken {
    std::string token;
    TokenKind kind = TokenKind::MAG;
    TokenOwner owner;
    platform::TimePoint expiry;
    bool revoked = false;
    // The refresh token issued together with this access token.
    std::optional<std::string> refreshToken;
};

struct RefreshGrant {
    std::string token;
    RefreshKind kind = RefreshKind::Login;
    TokenOwner owner;
    bool spent = false;  // redeemed or revoked
};

// The tokens the carrier has issued. Thread-safe; time comes from
// platform::Clock::current().
class TokenStore {
public:
    // A new opaque access token (and a refresh token of `refreshKind` when given).
    IssuedToken issue(TokenKind kind, const TokenOwner& owner, double ttlSeconds,
                      std::optional<RefreshKind> refreshKind = std::nullopt);

    // The token when it is known, not revoked and not expired.
    std::optional<IssuedToken> valid(const std::string& token) const;
    // Seconds left, rounded down; nothing for a token that is not valid.
    std::optional<long long> remainingSeconds(const std::string& token) const;

    // Spends a refresh token presented with a client key of `presentedKind`.
    // A Login refresh token may be redeemed as either kind (biometric
    // enrolment turns it into a Biometrics one); a Biometrics one only as
    // Biometrics. Nothing when the token is unknown, spent or of another kind;
    // a token refused for its kind stays usable.
    std::optional<RefreshGrant> redeem(const std::string& refreshToken, RefreshKind presentedKind);

    // Revokes an access token and the refresh token issued with it; false
    // when the token is unknown.
    bool revoke(const std::string& token);
    // Makes an access token expire now; false when unknown.
    bool expire(const std::string& token);
    void expireAll();
    void clear();

    std::vector<IssuedToken> issued() const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, IssuedToken> access_;
    std::map<std::string, RefreshGrant> refresh_;
};

} // namespace sandbox
