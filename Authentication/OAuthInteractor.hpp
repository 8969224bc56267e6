#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

// The carrier's OAuth client: device (MAG), password and biometric sign-in,
// biometric enrolment, the status check and sign-out. The one writer of the
// device and sign-in sessions in SessionRepository and of their keychain
// tokens ("magauthtoken", "loginauthtoken", "TouchIDRefreshToken").
//
// Stateless: every call captures what it needs by value, so a temporary
// instance may go away while its call is still running. Exactly one of
// `success` and `failure` is called per call (none when a status block never
// runs the work it is handed); network outcomes arrive on the queue current
// when the request started (the main queue in practice). `success` of a
// sign-in runs only after the session is held in memory and the keychain has
// answered its save; a failed keychain save does not fail the sign-in (the
// session is usable for the run; only its copy for a later run is missing).
//
// The status block receives the network work of a call, at once and every
// time; the caller runs it (typically after showing progress). Without a
// status block the work starts at once.
class OAuthInteractor {
public:
    using Success = std::function<void()>;
    using Failure = std::function<void(std::shared_ptr<ErrorEntity>)>;
    using StatusBlock = std::function<void(std::function<void()> work)>;
    using TokenCompletion = std::function<void(std::optional<std::string>)>;

    OAuthInteractor() = default;
    virtual ~OAuthInteractor() = default;

    // Device session for the current MDN; on success it is the MAG session.
    virtual void authenticateMAG(Success success, Failure failure, StatusBlock showStatusBlock);
    // Ends any sign-in session first (token, account data, cached answers),
    // then signs in; on success isLoggedIn is true and the user name is kept.
    virtual void authenticate(const std::string& username, const std::string& password, Success success,
                              Failure failure, StatusBlock showStatusBlock);
    // Asks the gateway whether the current session's token is still accepted.
    virtual void checkAuthStatus(Success success, Failure failure, StatusBlock statusBlock);
    // Ends any sign-in session first, then reads the biometric refresh token
    // (the keychain shows the biometric prompt) and exchanges it for a sign-in
    // session; the answer's new refresh token replaces the stored one.
    // A cancelled prompt fails with the keychain's ERROR_BIOMETRICS_CANCELED;
    // nothing enrolled fails with ERROR_BIOMETRICS_TOKEN.
    virtual void authenticateBiometric(Success success, Failure failure, StatusBlock showStatusBlock);
    // Exchanges the sign-in session's refresh token for a biometric one and
    // keeps it under biometric protection. Needs a sign-in session with a
    // refresh token (else error_INTERNAL) and a usable biometric sensor (else
    // ERROR_BIOMETRICS_PERMISSION_DENIED), checked before any request.
    virtual void enrollBiometric(Success success, Failure failure);
    // Ends the sign-in session before returning, then asks the server to
    // revoke its token. The device session stays.
    virtual void signOut();
    virtual bool isSignedIn() const;
    // True only for a session held in memory (sign-in, else device) that has
    // not expired; a token left only in the keychain does not count.
    virtual bool hasValidSession() const;
    // The current access token (memory, else keychain); nullopt when none.
    virtual void getAccessToken(TokenCompletion completion) const;
};

} // namespace veltro
