#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"

#include <memory>
#include <string>

namespace platform {
class Button;
}

namespace veltro {

class ErrorEntity;
class ForgotPasswordVC;
class ForgotPasswordViewManager;
class ValidatingField;

// The forgot-password screen's logic: "Next" is enabled while the user name
// holds more than white space; it asks the gateway to start a reset and
// replaces the screen with the reset-password screen, handing it the
// transaction id. A refusal (403) is shown in an alert, with a generic
// message when the server gave none; other errors go to the shared handling.
// The screen stays while the request runs: the loading screen blocks it and
// "Next" is disabled, so one tap sends one request.
class ForgotPasswordPresenter : public AppBasePresenter, public TextFieldValidationDelegate {
public:
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }
    void setCarrierTextFieldDelegate(std::shared_ptr<CarrierTextFieldDelegate> delegate) {
        carrierTextFieldDelegate_ = std::move(delegate);
    }
    std::shared_ptr<platform::Button> continueButton() const { return continueButton_; }
    void setContinueButton(std::shared_ptr<platform::Button> button) { continueButton_ = std::move(button); }
    std::shared_ptr<ValidatingField> userNameField() const { return userNameField_; }
    void setUserNameField(std::shared_ptr<ValidatingField> field) { userNameField_ = std::move(field); }
    // Made on first use.
    std::shared_ptr<ForgotPasswordViewManager> viewManager();
    void setViewManager(std::shared_ptr<ForgotPasswordViewManager> manager) { viewManager_ = std::move(manager); }
    std::shared_ptr<ForgotPasswordVC> viewController() const;

    // The field's delegate, the page view, and the form (built once).
    void presentScene() override;
    void carrierTextFieldChanged(platform::TextField& textField) override;
    virtual void nextButtonTapped();
    virtual void cancelButtonTapped();

    virtual void forgotPasswordClickedAnalytics();
    virtual void forgotPasswordCancelClickedAnalytics();
    virtual void forgotPasswordNextClickedAnalytics();
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);

private:
    void showResetPassword(const std::optional<std::string>& transactionID);
    void requestFailed(const std::shared_ptr<ErrorEntity>& error);

    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    std::shared_ptr<platform::Button> continueButton_;
    std::shared_ptr<ValidatingField> userNameField_;
    std::shared_ptr<ForgotPasswordViewManager> viewManager_;
};

} // namespace veltro
