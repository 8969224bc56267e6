#pragma once

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatBottomSheetBasePresenter.hpp"

#include <memory>

namespace veltro {

class ValidatingField;

// The security answer or the PIN, one of the two: typing in one locks the
// other. Submit sends the given one masked, with a fixed label; the
// forgot-PIN link sends the fixed notice instead.
class PinOrSecurityAnswerPresenter : public ChatBottomSheetBasePresenter {
public:
    PinOrSecurityAnswerPresenter(const std::shared_ptr<BottomSheetViewController>& vc, int staticFormId);

    // A getter alone for the form id: the answer goes back under the id of
    // the form the agent asked.
    int staticFormId() const { return staticFormId_; }
    std::shared_ptr<platform::Button> rightButton() const { return rightButton_; }
    void setRightButton(std::shared_ptr<platform::Button> button) { rightButton_ = std::move(button); }
    // Cancel, which runs the base's cancelClicked().
    std::shared_ptr<platform::Button> leftButton() const { return leftButton_; }
    void setLeftButton(std::shared_ptr<platform::Button> button) { leftButton_ = std::move(button); }
    std::shared_ptr<ValidatingField> securityAnswerField() const { return securityAnswerField_; }
    void setSecurityAnswerField(std::shared_ptr<ValidatingField> field) { securityAnswerField_ = std::move(field); }
    std::shared_ptr<ValidatingField> pinField() const { return pinField_; }
    void setPinField(std::shared_ptr<ValidatingField> field) { pinField_ = std::move(field); }

    void presentScene() override;
    // Final, as checkValidity() is plain: the pair's one-at-a-time rule holds for every panel of this kind.
    void carrierTextFieldChanged(platform::TextField& textField) final;
    virtual void submitCliked();
    virtual void forgotPINClicked();
    // Submit is on while either field holds a valid value.
    void checkValidity();

private:

    int staticFormId_;
    std::shared_ptr<platform::Button> rightButton_;
    std::shared_ptr<platform::Button> leftButton_;
    std::shared_ptr<ValidatingField> securityAnswerField_;
    std::shared_ptr<ValidatingField> pinField_;
};

} // namespace veltro
