#pragma once

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatBottomSheetBasePresenter.hpp"
#include "Platform/UI/TextFieldDelegate.hpp"

#include <memory>

namespace veltro {

class ValidatingField;

// A first and a second payment date, each from the shared date picker
// (today or later) instead of a keyboard. Continue is enabled once both hold
// a date; the dates go as "MM/dd/yy", shown joined by " & ".
class MultipleDatePickerPresenter : public ChatBottomSheetBasePresenter, public platform::TextFieldDelegate {
public:
    MultipleDatePickerPresenter(const std::shared_ptr<BottomSheetViewController>& vc, int staticFormID);

    int staticFormId() const { return staticFormId_; }
    std::shared_ptr<ValidatingField> dateOneTextField() const { return dateOneTextField_; }
    void setDateOneTextField(std::shared_ptr<ValidatingField> field) { dateOneTextField_ = std::move(field); }
    std::shared_ptr<ValidatingField> dateTwoTextField() const { return dateTwoTextField_; }
    void setDateTwoTextField(std::shared_ptr<ValidatingField> field) { dateTwoTextField_ = std::move(field); }
    std::shared_ptr<platform::Button> rightButton() const { return rightButton_; }
    void setRightButton(std::shared_ptr<platform::Button> button) { rightButton_ = std::move(button); }

    void presentScene() override;
    // Opens the date picker instead of the keyboard.
    bool textFieldShouldBeginEditing(platform::TextField& textField) override;
    // Both dates are picked from the date picker.
    bool textFieldPicksItsValue(const platform::TextField&) const override { return true; }
    virtual void displayDatePicker(platform::TextField* textField);
    virtual void submitClicked();

private:
    int staticFormId_;
    std::shared_ptr<ValidatingField> dateOneTextField_;
    std::shared_ptr<ValidatingField> dateTwoTextField_;
    std::shared_ptr<platform::Button> rightButton_;
};

} // namespace veltro
