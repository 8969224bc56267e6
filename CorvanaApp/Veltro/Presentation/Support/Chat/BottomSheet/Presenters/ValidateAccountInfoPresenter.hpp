#pragma once

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatBottomSheetBasePresenter.hpp"

#include <memory>

namespace veltro {

class ValidatingField;

// Two proofs that the account is the customer's: who they are (the phone
// number, or the account number) and what they know (the security answer,
// or the PIN). Each pair takes one field at a time; Submit is enabled while
// one proof of each kind is valid and sends them with the secret ones masked.
// The forgot-PIN link sends the fixed notice instead.
class ValidateAccountInfoPresenter : public ChatBottomSheetBasePresenter {
public:
    ValidateAccountInfoPresenter(const std::shared_ptr<BottomSheetViewController>& vc, int staticFormId);

    // Read-only: the id is that of the form the sheet was opened for, and the
    // answer must name that form. The fields' shared text delegate is the
    // base's fieldDelegate().
    int staticFormId() const { return staticFormId_; }
    std::shared_ptr<platform::Button> rightButton() const { return rightButton_; }
    void setRightButton(std::shared_ptr<platform::Button> button) { rightButton_ = std::move(button); }
    std::shared_ptr<platform::Button> leftButton() const { return leftButton_; }
    void setLeftButton(std::shared_ptr<platform::Button> button) { leftButton_ = std::move(button); }
    std::shared_ptr<ValidatingField> phoneNumberField() const { return phoneNumberField_; }
    void setPhoneNumberField(std::shared_ptr<ValidatingField> field) { phoneNumberField_ = std::move(field); }
    std::shared_ptr<ValidatingField> accountNumberField() const { return accountNumberField_; }
    void setAccountNumberField(std::shared_ptr<ValidatingField> field) { accountNumberField_ = std::move(field); }
    std::shared_ptr<ValidatingField> securityAnswerField() const { return securityAnswerField_; }
    void setSecurityAnswerField(std::shared_ptr<ValidatingField> field) { securityAnswerField_ = std::move(field); }
    std::shared_ptr<ValidatingField> pinField() const { return pinField_; }
    void setPinField(std::shared_ptr<ValidatingField> field) { pinField_ = std::move(field); }

    void presentScene() override;
    void carrierTextFieldChanged(platform::TextField& textField) override;
    virtual void submitCliked();
    virtual void forgotPINClicked();

private:
    void checkValidity();

    int staticFormId_;
    std::shared_ptr<platform::Button> rightButton_;
    std::shared_ptr<platform::Button> leftButton_;
    std::shared_ptr<ValidatingField> phoneNumberField_;
    std::shared_ptr<ValidatingField> accountNumberField_;
    std::shared_ptr<ValidatingField> securityAnswerField_;
    std::shared_ptr<ValidatingField> pinField_;
};

} // namespace veltro
