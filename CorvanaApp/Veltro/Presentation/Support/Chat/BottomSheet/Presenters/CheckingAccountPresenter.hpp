#pragma once

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatBottomSheetBasePresenter.hpp"

#include <memory>

namespace veltro {

class ValidatingField;

// A checking account: account number and routing number. Continue follows
// both fields at every edit, and checks them again when pressed: a number
// that is not valid is marked and nothing is sent. The values go to the
// delegate as entered (the chat masks them on the way out) with a label that
// shows neither.
class CheckingAccountPresenter : public ChatBottomSheetBasePresenter {
public:
    CheckingAccountPresenter(const std::shared_ptr<BottomSheetViewController>& vc, int staticFormId);

    int staticFormId() const { return staticFormId_; }
    std::shared_ptr<ValidatingField> routingNumberTextField() const { return routingNumberTextField_; }
    void setRoutingNumberTextField(std::shared_ptr<ValidatingField> field) {
        routingNumberTextField_ = std::move(field);
    }
    std::shared_ptr<ValidatingField> accountNumberTextField() const { return accountNumberTextField_; }
    void setAccountNumberTextField(std::shared_ptr<ValidatingField> field) {
        accountNumberTextField_ = std::move(field);
    }
    std::shared_ptr<platform::Button> rightButton() const { return rightButton_; }
    void setRightButton(std::shared_ptr<platform::Button> button) { rightButton_ = std::move(button); }

    void presentScene() override;
    void carrierTextFieldChanged(platform::TextField& textField) override;
    virtual void submitClicked();

private:
    bool bothValid() const;

    int staticFormId_;
    std::shared_ptr<ValidatingField> routingNumberTextField_;
    std::shared_ptr<ValidatingField> accountNumberTextField_;
    std::shared_ptr<platform::Button> rightButton_;
};

} // namespace veltro
