#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/MultipleDatePickerPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/MultipleDatePickerViewModelBuilder.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"

namespace veltro {

MultipleDatePickerPresenter::MultipleDatePickerPresenter(const std::shared_ptr<BottomSheetViewController>& vc,
                                                         int staticFormID)
    : ChatBottomSheetBasePresenter(vc), staticFormId_(staticFormID) {}

void MultipleDatePickerPresenter::presentScene() {
    MultipleDatePickerViewModelBuilder().build(std::static_pointer_cast<MultipleDatePickerPresenter>(shared_from_this()));
}

bool MultipleDatePickerPresenter::textFieldShouldBeginEditing(platform::TextField& textField) {
    displayDatePicker(&textField);
    return false;
}

void MultipleDatePickerPresenter::displayDatePicker(platform::TextField* textField) {
    auto sheet = viewController();
    if (!sheet) return;
    std::weak_ptr<MultipleDatePickerPresenter> weak =
        std::static_pointer_cast<MultipleDatePickerPresenter>(shared_from_this());
    const bool first = textField && textField == dateOneTextField_.get();
    PickerController::sharedInstance()->showPaymentDatePicker(sheet, std::nullopt, [weak, first](platform::TimePoint date) {
        auto panel = weak.lock();
        if (!panel) return;
        auto& field = first ? panel->dateOneTextField_ : panel->dateTwoTextField_;
        (first ? panel->dateOne_ : panel->dateTwo_) = date;
        if (field) field->setText(shownDate(date));
        const bool both = panel->dateOne_ && panel->dateTwo_;
        if (both && panel->rightButton_) panel->rightButton_->setEnabled(true);
    });
}

// A chosen day reads in the person's language ("Jan 2", "2 de ene") in the
// fields and in the conversation: "01/02/27" is 1 February to a reader of
// day-first dates. The service still gets its own "MM/dd/yy".
std::string MultipleDatePickerPresenter::shownDate(platform::TimePoint date) { return toFormattedString(date, "MMM d"); }

void MultipleDatePickerPresenter::submitClicked() {
    if (!dateOne_ || !dateTwo_) return;
    using Keys = rizirara::ChatConstants::FormKeys;
    // The agent gets the dates as the chat service reads them; the conversation shows them as the sheet did.
    submitAnswer(staticFormId_,
                 {{Keys::FIRST_PAYMENT_DATE, getFormattedDateForZudu(*dateOne_)},
                  {Keys::SECOND_PAYMENT_DATE, getFormattedDateForZudu(*dateTwo_)}},
                 shownDate(*dateOne_) + " & " + shownDate(*dateTwo_), rightButton_);
}

} // namespace veltro
