#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Authentication/OAuthInteractor.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractor.hpp"
#include "Rizirara/Domain/Users/AccountSecurityContexts.hpp"

namespace rizirara {

// Drives the OAuth client for the token exchange, then builds the session's
// account data from the users, accounts and lines services and stores it.
// Every outcome of the account-data step reaches the caller on the main queue.
// The interactor may go away while a call runs: every step keeps what it
// needs alive itself.
class AuthenticationInteractorImpl : public AuthenticationInteractor {
public:
    AuthenticationInteractorImpl();

    const std::shared_ptr<veltro::OAuthInteractor>& oAuthInteractor() const { return oAuthInteractor_; }
    void setOAuthInteractor(std::shared_ptr<veltro::OAuthInteractor> client);

    // Device session: a new client signs the device in, then the device
    // session's account data is loaded; a failed load ends the device session.
    void magLogin(VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // The shared cart is emptied first. A failed load, or a failed final read
    // of the primary user, ends the sign-in session before `failure`.
    void biometricLogin(UserSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void login(const std::string& username, const std::string& password, UserSuccess success, FailureBlock failure,
               ShowStatusBlock showStatusBlock) override;
    // Re-validates the current session and reloads its account data; ends no session.
    void getAuthStatus(VoidBlock success, FailureBlock failure, ShowStatusBlock statusBlock) override;
    // Signs out through a new client, makes the primary line current again and
    // gives the chat service its data pass.
    void logout() override;

private:
    static void handleMAGSession(VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock);
    static void loadPrimaryAccountData(std::optional<std::string> currentSubscriberId, VoidBlock success,
                                       FailureBlock failure, ShowStatusBlock showStatusBlock);
    static void getAccountInfo(std::shared_ptr<UserEntity> userEntity, std::optional<std::string> currentSubscriberId,
                               std::shared_ptr<AccountSecurityContexts> account, VoidBlock success,
                               FailureBlock failure, ShowStatusBlock showStatusBlock);
    static void resetSubscriberAndChat();
    using PrimaryUserRead = std::function<void(UserSuccess, FailureBlock, ShowStatusBlock)>;
    // The steps after the client's password or biometric sign-in: the account
    // data, then the primary user through `readPrimaryUser`.
    static void finishSignIn(std::optional<std::string> currentSubscriberId, PrimaryUserRead readPrimaryUser,
                             UserSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock);

    std::shared_ptr<veltro::OAuthInteractor> oAuthInteractor_;
};

} // namespace rizirara
