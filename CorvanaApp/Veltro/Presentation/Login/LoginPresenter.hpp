#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "VeltroCommon/Domain/Session/AccountRoleType.hpp"

#include <memory>
#include <optional>
#include <string>

namespace rizirara {
class AccountSecurityContexts;
class UserEntity;
}

namespace veltro {

class ErrorEntity;
class LoginVC;

// The sign-in screen's presenter. It signs in with a user name and password
// or with biometrics through the authentication interactor, keeps the loading
// screen up while the request runs, explains a refused sign-in and tells a
// live chat why a password sign-in failed.
//
// After a sign-in it checks the primary account: an unsupported account is
// signed out again (whether or not the screen is still there to say so), a
// user with several accounts is warned first; then biometric sign-in is
// offered on the enrolment screen ("TouchIDSplash"), or the sign-in completes:
// the success is reported, the password cleared, a live chat told, and the
// screen runs the row that asked for the sign-in and its completion.
//
// The typed user name becomes the biometric user name only once a password
// sign-in succeeded. A user name of white space only is refused before any
// request; a phone number is sent as its ten digits.
class LoginPresenter : public AppBasePresenter {
public:
    LoginPresenter();

    const std::string& accountId() const { return accountId_; }
    void setAccountId(std::string id) { accountId_ = std::move(id); }
    // The screen, when it is the sign-in screen.
    std::shared_ptr<LoginVC> viewController() const;

    // --- Sign-in ---
    virtual void login(const std::string& username, const std::string& password);
    virtual void biometricLogin();
    // The user name as it is sent: trimmed, a phone number as its digits;
    // nothing for a name of white space only. The server matches the name as
    // sent: a space left by a paste or "(555) 123-4567" typed for a number
    // would be refused as wrong credentials, and a blank name as one more
    // failed try.
    static std::optional<std::string> usernameToSend(const std::string& typed);

    // --- After a sign-in ---
    virtual void handleLogin(const std::shared_ptr<rizirara::UserEntity>& user);
    virtual void decideToDisplayTouchIDScreen(const std::shared_ptr<rizirara::UserEntity>& user,
                                              AccountRoleType userRole);
    virtual void showMultiBanAlert(const std::shared_ptr<rizirara::UserEntity>& user, AccountRoleType userRole);
    // Signs out at once; the alert only says so.
    virtual void showNotSupportedATSTAlert();
    virtual void handleLoginSuccess(AccountRoleType userRole, bool launchIntercept = true);
    virtual void dataPassForChat();
    virtual void displayTouchIDScreen(AccountRoleType userRole);
    virtual void moreInfoClicked();

    // --- Failures ---
    // The reaction to a refused biometric sign-in (reset, refresh, alert), by
    // the error's kind and code; runs once the loading screen is gone.
    virtual void handleBiometricFailure(const std::shared_ptr<ErrorEntity>& error);
    // The text shown for a refused biometric sign-in.
    static std::string getBiometricsErrorMessage(const std::shared_ptr<ErrorEntity>& error);

    // --- Analytics ---
    virtual void reportAnalyticsForLoginSuccess();
    virtual void reportAnalyticsFortouchIdLoginSuccess();
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);

private:
    std::shared_ptr<LoginPresenter> loginSelf();
    // The account check after either sign-in; the biometric form reports the
    // biometric success first and never offers enrolment.
    void checkPrimaryAccount(const std::shared_ptr<rizirara::UserEntity>& user, bool biometric);
    void handlePasswordFailure(const std::shared_ptr<ErrorEntity>& error);
    void showWarningAlert(const std::string& messageKey, std::function<void()> onOK);

    std::string accountId_;
};

} // namespace veltro
