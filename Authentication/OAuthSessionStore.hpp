#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Dispatch/Clock.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/OAuthEntity.hpp"

namespace veltro {

// Stores what a sign-in exchange obtained: the session in the shared
// SessionRepository at once, its token in the keychain (through
// KeychainInteractorImpl) with the record's expiry.
//
// A session's keychain copy only lets a token outlive the run; the session
// held in memory is what the run uses. So when the keychain save fails the
// session stays stored, the failure is logged (without the token) and `done`
// is still called. `done` always runs after the keychain has answered, on the
// main queue.
class OAuthSessionStore {
public:
    using Done = std::function<void()>;
    using Failure = std::function<void(std::shared_ptr<ErrorEntity>)>;

    static void storeMAGSession(const OAuthEntity& session, Done done);
    // Also records `username` as the signed-in user name (nullopt clears it).
    static void storeLoginSession(const OAuthEntity& session, std::optional<std::string> username, Done done);
    // Saves the biometric sign-in refresh token ("TouchIDRefreshToken", under
    // biometric protection). Here the keychain copy is the whole point, so a
    // failed save goes to `failure`.
    static void storeBiometricRefreshToken(const std::string& refreshToken, platform::TimePoint expiry,
                                           Done success, Failure failure);
};

} // namespace veltro
