/*
 * Builds the account validation panel from top to bottom: a header and two fields for identity, a
 * header and two fields for the secret, the forgot-PIN link and the button row. Each field is
 * stored in the presenter as it is made, and the link and buttons call back into the presenter's
 * methods. The presenter must not be null.
 */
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
    : presenter(std::move(presenter)) {}

void ValidateAccountInfoViewModelBuilder::build() {
    auto stack = presenter->sheetStack();
    if (!stack) return;
    using Kind = TextFieldValidationType::Kind;
    using Keyboard = platform::KeyboardType;
    using veltroui::DividerStyle;
    using veltroui::StackViews;

    StackViews::addHeader(*stack, getLocalizedString("Chat.VerifyAccountInfo.PhoneOrAccountNumber"));
    // Each field must reach its own setter: the presenter pairs fields by these slots and picks
    // the answer's key from them, so a swap would send a value under the wrong key.
    presenter->setPhoneNumberField(
        presenter->addField(*stack, "Report.Issue.Phone", Kind::PhoneNumber, Keyboard::numberPad));
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    presenter->setAccountNumberField(
        presenter->addField(*stack, "accuntNumber.title", Kind::AccountNumber, Keyboard::numberPad));
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    StackViews::addHeader(*stack, getLocalizedString("Chat.VerifyAccountInfo.SecurityOrPinNumber"));
    presenter->setSecurityAnswerField(
        presenter->addField(*stack, "Chat.VerifyAccpountInfoPlaceholders.SecurityAnswer", Kind::Empty));
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    auto pin = presenter->addField(*stack, "AccountPreferences.PINTitle", Kind::Empty, Keyboard::numberPad);
    // The PIN is the only field here whose typed text is hidden, and this is set before the
    // presenter receives it.
    if (pin) pin->setSecureTextEntry(true);
    // A null field may be stored: the presenter treats it as not valid and its text as empty.
    presenter->setPinField(pin);
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    presenter->addLinkRow(*stack, "ChatForms.ForgotPINLink.Text", &ValidateAccountInfoPresenter::forgotPINClicked);
    auto buttons = presenter->addButtons(*stack, "Cancel", "Submit", &ValidateAccountInfoPresenter::submitCliked);
    // Until the right button is stored, checkValidity() has nothing to enable.
    if (buttons) {
        presenter->setRightButton(buttons->rightButton());
        presenter->setLeftButton(buttons->leftButton());
    }
}

} // namespace veltro
