/*
 * Access tokens and refresh grants sit in two maps keyed by token text, and one mutex guards both.
 * An access token names its refresh grant by text, which is the link revoke follows. Revoking,
 * expiring and redeeming only change the stored entry; clear is what empties the maps. Validity is
 * worked out at lookup against the platform clock, so an expired token needs no sweep.
 */
#include "Sandbox/TokenStore.hpp"

#include <chrono>
#include <cmath>

#include "Platform/System/Crypto.hpp"

namespace sandbox {

namespace {

platform::TimePoint now() { return platform::Clock::current()->now(); }

std::string newTokenText() { return platform::hex(platform::randomBytes(24)); }

bool isValid(const IssuedToken& token, platform::TimePoint at) { return !token.revoked && at < token.expiry; }

} // namespace

IssuedToken TokenStore::issue(TokenKind kind, const TokenOwner& owner, double ttlSeconds,
                              std::optional<RefreshKind> refreshKind) {
    IssuedToken token;
    token.token = newTokenText();
    token.kind = kind;
    token.owner = owner;
    // A lifetime that is NaN, infinite, zero or negative becomes 0, so the token is issued already
    // expired, because isValid needs the time to be strictly before expiry.
    const auto ttl = std::chrono::duration_cast<std::chrono::microseconds>(
        platform::Seconds(std::isfinite(ttlSeconds) && ttlSeconds > 0 ? ttlSeconds : 0));
    token.expiry = now() + ttl;
    std::lock_guard lock(mutex_);
    if (refreshKind) {
        RefreshGrant grant{newTokenText(), *refreshKind, owner, false};
        token.refreshToken = grant.token;
        refresh_[grant.token] = grant;
    }
    access_[token.token] = token;
    return token;
}

std::optional<IssuedToken> TokenStore::valid(const std::string& token) const {
    std::lock_guard lock(mutex_);
    auto it = access_.find(token);
    if (it == access_.end() || !isValid(it->second, now())) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<long long> TokenStore::remainingSeconds(const std::string& token) const {
    std::lock_guard lock(mutex_);
    auto it = access_.find(token);
    // One clock reading serves both the check and the subtraction, so the result cannot be
    // negative. With 59.9 seconds left it is 59; with 0.4 it is 0 although the token is still
    // valid.
    const auto at = now();
    if (it == access_.end() || !isValid(it->second, at)) {
        return std::nullopt;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(it->second.expiry - at).count();
}

std::optional<RefreshGrant> TokenStore::redeem(const std::string& refreshToken, RefreshKind presentedKind) {
    std::lock_guard lock(mutex_);
    auto it = refresh_.find(refreshToken);
    if (it == refresh_.end() || it->second.spent) {
        return std::nullopt;
    }
    // This check comes before the grant is marked spent, so a refused kind leaves it redeemable.
    if (it->second.kind != RefreshKind::Login && it->second.kind != presentedKind) {
        return std::nullopt;
    }
    it->second.spent = true;
    return it->second;
}

bool TokenStore::revoke(const std::string& token) {
    std::lock_guard lock(mutex_);
    auto it = access_.find(token);
    if (it == access_.end()) {
        return false;
    }
    it->second.revoked = true;
    if (it->second.refreshToken) {
        auto grant = refresh_.find(*it->second.refreshToken);
        if (grant != refresh_.end()) {
            grant->second.spent = true;
        }
    }
    return true;
}

bool TokenStore::expire(const std::string& token) {
    std::lock_guard lock(mutex_);
    auto it = access_.find(token);
    if (it == access_.end()) {
        return false;
    }
    // Taking the earlier time keeps a token that had already expired from getting a later expiry.
    it->second.expiry = std::min(it->second.expiry, now());
    return true;
}

void TokenStore::expireAll() {
    std::lock_guard lock(mutex_);
    const auto at = now();
    for (auto& [text, token] : access_) {
        token.expiry = std::min(token.expiry, at);
    }
}

void TokenStore::clear() {
    std::lock_guard lock(mutex_);
    access_.clear();
    refresh_.clear();
}

std::vector<IssuedToken> TokenStore::issued() const {
    std::lock_guard lock(mutex_);
    std::vector<IssuedToken> out;
    // Revoked and expired tokens are included, in order of token text rather than of issue.
    for (const auto& [text, token] : access_) {
        out.push_back(token);
    }
    return out;
}

} // namespace sandbox
