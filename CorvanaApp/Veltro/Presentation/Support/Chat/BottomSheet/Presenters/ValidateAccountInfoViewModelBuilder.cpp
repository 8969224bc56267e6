#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ValidateAccountInfoViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ValidateAccountInfoPresenter.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

ValidateAccountInfoViewModelBuilder::ValidateAccountInfoViewModelBuilder(
    std::shared_ptr<ValidateAccountInfoPresenter> presenter)
    : presenter_(std::move(presenter)) {}

void ValidateAccountInfoViewModelBuilder::build() {
    auto stack = presenter_->sheetStack();
    if (!stack) return;
    using Kind = TextFieldValidationType::Kind;
    using Keyboard = platform::KeyboardType;
    using veltroui::DividerStyle;
    using veltroui::StackViews;

    StackViews::addHeader(*stack, getLocalizedString("Chat.VerifyAccountInfo.PhoneOrAccountNumber"));
    presenter_->setPhoneNumberField(
        presenter_->addField(*stack, "Report.Issue.Phone", Kind::PhoneNumber, Keyboard::numberPad));
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    presenter_->setAccountNumberField(
        presenter_->addField(*stack, "accuntNumber.title", Kind::AccountNumber, Keyboard::numberPad));
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    StackViews::addHeader(*stack, getLocalizedString("Chat.VerifyAccountInfo.SecurityOrPinNumber"));
    presenter_->setSecurityAnswerField(
        presenter_->addField(*stack, "Chat.VerifyAccpountInfoPlaceholders.SecurityAnswer", Kind::Empty));
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    auto pin = presenter_->addField(*stack, "AccountPreferences.PINTitle", Kind::Empty, Keyboard::numberPad);
    if (pin) pin->setSecureTextEntry(true);
    presenter_->setPinField(pin);
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    presenter_->addLinkRow(*stack, "ChatForms.ForgotPINLink.Text", &ValidateAccountInfoPresenter::forgotPINClicked);
    auto buttons = presenter_->addButtons(*stack, "Cancel", "Submit", &ValidateAccountInfoPresenter::submitCliked);
    if (buttons) presenter_->setRightButton(buttons->rightButton());
}

} // namespace veltro
