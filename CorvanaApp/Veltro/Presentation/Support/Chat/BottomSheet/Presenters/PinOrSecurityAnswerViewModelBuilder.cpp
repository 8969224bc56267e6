#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/PinOrSecurityAnswerViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/PinOrSecurityAnswerPresenter.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

PinOrSecurityAnswerViewModelBuilder::PinOrSecurityAnswerViewModelBuilder(
    std::shared_ptr<PinOrSecurityAnswerPresenter> presenter)
    : presenter_(std::move(presenter)) {}

void PinOrSecurityAnswerViewModelBuilder::build() {
    auto stack = presenter_->sheetStack();
    if (!stack) return;
    using Kind = TextFieldValidationType::Kind;
    using veltroui::DividerStyle;
    using veltroui::StackViews;

    StackViews::addHeader(*stack, getLocalizedString("Chat.VerifyAccountInfo.SecurityOrPinNumber"));
    presenter_->setSecurityAnswerField(
        presenter_->addField(*stack, "Chat.VerifyAccpountInfoPlaceholders.SecurityAnswer", Kind::Empty));
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    auto pin = presenter_->addField(*stack, "AccountPreferences.PINTitle", Kind::Empty, platform::KeyboardType::numberPad);
    if (pin) pin->setSecureTextEntry(true);
    presenter_->setPinField(pin);
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    presenter_->addLinkRow(*stack, "ChatForms.ForgotPINLink.Text", &PinOrSecurityAnswerPresenter::forgotPINClicked);
    auto buttons = presenter_->addButtons(*stack, "Cancel", "Submit", &PinOrSecurityAnswerPresenter::submitCliked);
    if (buttons) {
        presenter_->setRightButton(buttons->rightButton());
        presenter_->setLeftButton(buttons->leftButton());
    }
}

} // namespace veltro
