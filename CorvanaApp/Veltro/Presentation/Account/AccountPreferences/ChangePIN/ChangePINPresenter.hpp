#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"

#include <memory>
#include <string>

namespace platform {
class Button;
}
namespace rizirara {
class SecurityEntity;
}

namespace veltro {

class ChangePINViewController;
class ChangePINViewManager;
class ValidatingField;

// The account PIN screen: loads the account's security section and whether
// the device's line is a phone, then has the rows built. An account with a
// PIN changes it only with the current one; Save needs valid fields, a
// matching confirmation and a new PIN other than the current one. A refused
// PIN shows the invalid-PIN alert and keeps the screen; a success confirms
// with an alert whose button leaves the screen. On a phone the PIN can be
// sent by text message.
class ChangePINPresenter : public AppBasePresenter, public TextFieldValidationDelegate {
public:
    std::shared_ptr<ChangePINViewController> changePINVC() const;

    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }
    std::shared_ptr<ValidatingField> oldPinTextField() const { return oldPinTextField_; }
    void setOldPinTextField(std::shared_ptr<ValidatingField> field) { oldPinTextField_ = std::move(field); }
    std::shared_ptr<ValidatingField> newpinTextField() const { return newpinTextField_; }
    void setNewpinTextField(std::shared_ptr<ValidatingField> field) { newpinTextField_ = std::move(field); }
    std::shared_ptr<ValidatingField> confirmPintextField() const { return confirmPintextField_; }
    void setConfirmPintextField(std::shared_ptr<ValidatingField> field) { confirmPintextField_ = std::move(field); }
    std::shared_ptr<platform::Button> saveButton() const { return saveButton_; }
    void setSaveButton(std::shared_ptr<platform::Button> button) { saveButton_ = std::move(button); }
    std::shared_ptr<rizirara::SecurityEntity> securityEntity() const { return securityEntity_; }
    bool isHandset() const { return isHandset_; }
    // Whether the account has a PIN (so that the current one is asked for).
    bool hasPin() const;
    // Made on first use, then kept.
    std::shared_ptr<ChangePINViewManager> viewManager();

    // The text delegate bound to the screen, then the opening loads. Those are
    // AccountSecurityLoad's, not steps, kept account data or setters of this
    // presenter's own: the security-question screen loads the same two facts,
    // and one pass keeps them alike on both; the loaded values are the pass's
    // alone, as every screen's loaded state is.
    void presentScene() override;
    virtual void cancelClicked();
    virtual void saveClicked();
    virtual void textMeMyPINClicked();
    void reportAnalyticsOnTextMePIN();
    void changePinsuccessAnalytics();

    void carrierTextFieldChanged(platform::TextField& textField) override;
    void carrierTextFieldDidEndEditing(platform::TextField& textField) override;
    void carrierTextFieldShouldReturn(platform::TextField& textField) override;

private:
    void pinSaved();
    void pinRefused(const std::shared_ptr<ErrorEntity>& error);

    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    std::shared_ptr<ValidatingField> oldPinTextField_;
    std::shared_ptr<ValidatingField> newpinTextField_;
    std::shared_ptr<ValidatingField> confirmPintextField_;
    std::shared_ptr<platform::Button> saveButton_;
    std::shared_ptr<rizirara::SecurityEntity> securityEntity_;
    bool isHandset_ = true;
    std::shared_ptr<ChangePINViewManager> viewManager_;
};

} // namespace veltro
