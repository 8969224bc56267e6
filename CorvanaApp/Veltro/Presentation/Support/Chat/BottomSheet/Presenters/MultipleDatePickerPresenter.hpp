#pragma once

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatBottomSheetBasePresenter.hpp"
#include "Platform/UI/TextFieldDelegate.hpp"

#include "Platform/Dispatch/Clock.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class ValidatingField;

// A first and a second payment date, each from the shared date picker
// (today or later) instead of a keyboard, shown as the desktop's language
// names a day ("Mar 5", "5 de mar"). Continue is enabled once both hold a
// date; the dates go to the agent as "MM/dd/yy", and the conversation shows
// them as the sheet did, joined by " & ". The fields and the conversation
// do not show "MM/dd/yy": a Spanish reader takes 03/05/25 for the third of
// May, so the person sees the day named, and only the agent, whose service
// reads that one form, gets the figures.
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
    // A day as the sheet and the conversation show it.
    static std::string shownDate(platform::TimePoint date);

private:
    int staticFormId_;
    std::shared_ptr<ValidatingField> dateOneTextField_;
    std::shared_ptr<ValidatingField> dateTwoTextField_;
    std::shared_ptr<platform::Button> rightButton_;
    std::optional<platform::TimePoint> dateOne_;
    std::optional<platform::TimePoint> dateTwo_;
};

} // namespace veltro
