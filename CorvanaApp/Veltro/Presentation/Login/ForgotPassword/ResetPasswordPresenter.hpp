#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "Platform/UI/AttributedString.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
}

namespace veltro {

class ErrorEntity;
class ResetPasswordVC;
class ResetPasswordViewManager;
class ValidatingField;

// The reset-password screen's logic. On its first appearance it loads the
// password rules of the content server and builds the form once; later
// appearances keep the form and what was typed. "Save" is enabled while the
// new password holds more than white space and the confirmation equals it
// exactly; it sends the transaction id with the new password once (the
// loading screen blocks the screen and "Save" is disabled until the answer),
// confirms with an alert and returns to the root of the stack. The rules are
// only shown, never checked here.
class ResetPasswordPresenter : public AppBasePresenter, public TextFieldValidationDelegate {
public:
    // The fields' text delegate, made by presentScene() and handed to both
    // fields as the form is built; a getter alone, since a delegate set from
    // outside would not be the one the fields report to.
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }
    std::shared_ptr<ValidatingField> newPassword() const { return newPassword_; }
    void setNewPassword(std::shared_ptr<ValidatingField> field) { newPassword_ = std::move(field); }
    std::shared_ptr<ValidatingField> confirmNewPassword() const { return confirmNewPassword_; }
    void setConfirmNewPassword(std::shared_ptr<ValidatingField> field) { confirmNewPassword_ = std::move(field); }
    std::shared_ptr<platform::Button> continueButton() const { return continueButton_; }
    void setContinueButton(std::shared_ptr<platform::Button> button) { continueButton_ = std::move(button); }
    const std::optional<platform::AttributedString>& passwordRules() const { return passwordRules_; }
    // Made on first use, for this presenter; a getter alone, since the form it
    // builds is wired to this presenter and a manager set from outside would
    // build one for another.
    std::shared_ptr<ResetPasswordViewManager> viewManager();
    std::shared_ptr<ResetPasswordVC> viewController() const;

    void presentScene() override;
    void carrierTextFieldChanged(platform::TextField& textField) override;
    // The new-password field hands the focus to the confirmation.
    void carrierTextFieldShouldReturn(platform::TextField& textField) override;
    virtual void save();
    virtual void cancelButtonTapped();

    virtual void resetPasswordCancelClickedAnalytics();
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
    virtual void reportSaveClickedAnalytics();

private:
    void rulesLoaded();
    void passwordSaved();

    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    std::shared_ptr<ValidatingField> newPassword_;
    std::shared_ptr<ValidatingField> confirmNewPassword_;
    std::shared_ptr<platform::Button> continueButton_;
    std::optional<platform::AttributedString> passwordRules_;
    std::shared_ptr<ResetPasswordViewManager> viewManager_;
    bool loadingRules_ = false;
};

} // namespace veltro
