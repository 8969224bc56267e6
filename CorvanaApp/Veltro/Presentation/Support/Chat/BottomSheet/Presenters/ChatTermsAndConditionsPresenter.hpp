#pragma once

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatBottomSheetBasePresenter.hpp"

#include <memory>

namespace veltroui {
class RoundedCheckbox;
}

namespace veltro {

// The statements of a terms form, each with a check box. Continue is enabled
// exactly while every statement is ticked; it sends the values of all of
// them joined by "," and shows the customer's agreement.
class ChatTermsAndConditionsPresenter : public ChatBottomSheetBasePresenter {
public:
    explicit ChatTermsAndConditionsPresenter(const std::shared_ptr<BottomSheetViewController>& vc);

    // A getter alone: the count follows the boxes' ticks, and one set apart
    // would turn Continue on with a statement left unticked.
    int checkCount() const { return checkCount_; }
    std::shared_ptr<platform::Button> rightButton() const { return rightButton_; }
    void setRightButton(std::shared_ptr<platform::Button> button) { rightButton_ = std::move(button); }

    void presentScene() override;
    // A statement's box was ticked or unticked.
    virtual void checkboxTouched(const veltroui::RoundedCheckbox& checkbox);
    virtual void submitClicked();

private:
    // Continue on or off, when the builder has handed it over.
    void enableRightButton();
    void disableRightButton();

    int checkCount_ = 0;
    std::shared_ptr<platform::Button> rightButton_;
};

} // namespace veltro
