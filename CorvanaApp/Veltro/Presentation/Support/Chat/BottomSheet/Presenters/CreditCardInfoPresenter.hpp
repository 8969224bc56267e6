#pragma once

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatBottomSheetBasePresenter.hpp"

#include <memory>

namespace veltro {

class ValidatingField;

// A payment card: number, expiry (from the month and year picker), security
// code and ZIP code, all required. Continue is enabled exactly while all four
// are valid; the values go to the delegate as entered (the chat masks them on
// the way out) with a label that shows only the last four digits and the ZIP code.
class CreditCardInfoPresenter : public ChatBottomSheetBasePresenter {
public:
    CreditCardInfoPresenter(const std::shared_ptr<BottomSheetViewController>& vc, int staticFormId);

    int staticFormId() const { return staticFormId_; }
    std::shared_ptr<ValidatingField> cardNumberTextField() const { return cardNumberTextField_; }
    void setCardNumberTextField(std::shared_ptr<ValidatingField> field) { cardNumberTextField_ = std::move(field); }
    std::shared_ptr<ValidatingField> expirayDateField() const { return expirayDateField_; }
    void setExpirayDateField(std::shared_ptr<ValidatingField> field) { expirayDateField_ = std::move(field); }
    std::shared_ptr<ValidatingField> cvvTextField() const { return cvvTextField_; }
    void setCvvTextField(std::shared_ptr<ValidatingField> field) { cvvTextField_ = std::move(field); }
    std::shared_ptr<ValidatingField> zipcodeTextField() const { return zipcodeTextField_; }
    void setZipcodeTextField(std::shared_ptr<ValidatingField> field) { zipcodeTextField_ = std::move(field); }
    std::shared_ptr<platform::Button> rightButton() const { return rightButton_; }
    void setRightButton(std::shared_ptr<platform::Button> button) { rightButton_ = std::move(button); }

    void presentScene() override;
    void carrierTextFieldChanged(platform::TextField& textField) override;
    // Continue: nothing unless all four fields hold a valid text.
    virtual void submitClicked();

private:
    bool allValid() const;

    int staticFormId_;
    std::shared_ptr<ValidatingField> cardNumberTextField_;
    std::shared_ptr<ValidatingField> expirayDateField_;
    std::shared_ptr<ValidatingField> cvvTextField_;
    std::shared_ptr<ValidatingField> zipcodeTextField_;
    std::shared_ptr<platform::Button> rightButton_;
};

} // namespace veltro
