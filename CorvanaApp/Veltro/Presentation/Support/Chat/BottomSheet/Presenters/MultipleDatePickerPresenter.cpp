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
        if (field) field->setText(getFormattedDateForZudu(date));
        const bool both = panel->dateOneTextField_ && !panel->dateOneTextField_->text().empty() &&
                          panel->dateTwoTextField_ && !panel->dateTwoTextField_->text().empty();
        if (both && panel->rightButton_) panel->rightButton_->setEnabled(true);
    });
}

void MultipleDatePickerPresenter::submitClicked() {
    if (!dateOneTextField_ || dateOneTextField_->text().empty()) return;
    if (!dateTwoTextField_ || dateTwoTextField_->text().empty()) return;
    using Keys = rizirara::ChatConstants::FormKeys;
    const std::string firstDate = dateOneTextField_->text();
    const std::string secondDate = dateTwoTextField_->text();
    submitAnswer(staticFormId_, {{Keys::FIRST_PAYMENT_DATE, firstDate}, {Keys::SECOND_PAYMENT_DATE, secondDate}},
                 firstDate + " & " + secondDate, rightButton_);
}

} // namespace veltro
