#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "VeltroCommon/Domain/Session/AccountRoleType.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class TouchIDSplashViewController;

// The enrolment page's presenter: the accept button runs the biometric check
// and sets biometric sign-in up through the OAuth client, recording the user
// name and the flags; the decline button turns the biometric setting off
// unless biometric sign-in is already active. Either way the page then hands
// over to the step the sign-in was for.
class TouchIDSplashPresenter : public AppBasePresenter {
public:
    std::shared_ptr<TouchIDSplashViewController> touchIDSplashViewController() const;

    void presentScene() override;
    virtual void authenticateTouchID();
    virtual void declineTouchID();
    virtual void displayTouchIDError();
    // Moves on when the page knows the user's role.
    virtual void handleSuccess();
    // Pops the page (pop flag), or runs the row that asked for the sign-in
    // under the role and step-up checks, or runs the completion (else resets
    // the tabs) and dismisses the sign-in's presentation.
    virtual void launchLoginInterceptItem(AccountRoleType userRole = AccountRoleType::account_authorized);
    // A page report, or the decline action when both flags are given and not both true.
    virtual void reportAnalytics(std::optional<bool> accepted, std::optional<bool> isAlert);
    virtual void reportSuccess();
    virtual void reportFailure(const std::string& message, const std::string& pageName);
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
    virtual void reportTouchIdSpalsh();
    // The localised text of `key` with its "%@" filled with "Touch ID" or "Face ID".
    static std::string biometricText(const std::string& key);

private:
    std::shared_ptr<TouchIDSplashPresenter> splashSelf();
    void enrol();
};

} // namespace veltro
