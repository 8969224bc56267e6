/*
 * Lays the rows out from top to bottom out of localized strings and the presenter's values, then
 * ties the editable row and the buttons back to the presenter. The card's values are read while
 * displayCells runs, so a later change to them shows only after another call. The two row setters
 * wire as well as store, and displayCells goes through them for that reason.
 */
#include "CorvanaApp/Veltro/Presentation/Login/ForgotUsername/ForgotUsernameViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotUsername/ForgotUsernamePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotUsername/ForgotUsernameViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormRows.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

// The presenter holds this manager in a shared_ptr, so the reference back is weak; a strong one
// would keep both alive for good.
ForgotUsernameViewManager::ForgotUsernameViewManager(const std::shared_ptr<ForgotUsernamePresenter>& presenter)
    : presenter_(presenter) {}

void ForgotUsernameViewManager::displayCells() {
    auto owner = presenter();
    auto stack = RecoveryFormRows::emptiedStack(owner ? owner->viewController() : nullptr);
    // The unchecked uses of owner below rest on this return: without a presenter the screen passed
    // is null and no stack may come back.
    if (!stack) return;
    using veltroui::StackViews;
    StackViews::addHeader(*stack, getLocalizedString("Current.Device.Title"));
    StackViews::addSpacerView(*stack);
    if (auto card = std::dynamic_pointer_cast<CurrentDeviceView>(Utils::getViewFromNib(CurrentDeviceView::kNibName))) {
        // The card's labels are reused here: the device name label carries the line's number, and
        // phoneNumberLabel further down carries the user name.
        card->deviceNameLabel()->setText(owner->ptn().value_or(""));
        card->deviceImageView()->setImageNamed("ic_phone_placeholder");
        // For a device user the last label holds a configured text and not a user name, so the
        // caption above it stays empty.
        card->deviceContractTypeLabel()->setText(
            owner->isDeviceUser() ? std::string() : getLocalizedString("AccountPreferences.UserNameTitle"));
        card->phoneNumberLabel()->setText(owner->username().value_or(""));
        StackViews::addOptionalArrangedSubview(*stack, card->contentView());
        StackViews::addSpacerView(*stack);
        StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    }
    // Like the card, this row is skipped together with its divider when its nib does not give the
    // expected type; the rows after it are still built.
    if (auto header =
            std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"))) {
        platform::TextAttributes attributes;
        attributes.font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1);
        header->titleLabel()->setNumberOfLines(0);
        header->titleLabel()->setAttributedText(
            platform::AttributedString(getLocalizedString("Account.ForgotUsername.Section.Header"), attributes));
        StackViews::addOptionalArrangedSubview(*stack, header->contentView());
        StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    }
    setPhoneOrEmail(StackViewRowBuilders::addTextFieldView(*stack, false));
    StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    setButtons(StackViewRowBuilders::addTwoButtonView(*stack));
}

// A null row, or one without a text box, is still stored, but nothing is wired to the presenter.
void ForgotUsernameViewManager::setPhoneOrEmail(std::shared_ptr<ListRowText01TableViewCell> row) {
    phoneOrEmail_ = std::move(row);
    auto owner = presenter();
    auto field = phoneOrEmail_ ? phoneOrEmail_->textboxEntry() : nullptr;
    if (!field) return;
    field->setPlaceholder(getLocalizedString("Phone.Or.Email.Title"));
    // The presenter gets the field before the text delegate is attached at the end, so an edit
    // reported through the delegate finds the field in place.
    if (owner) owner->setPhoneOrEmailField(field);
    field->decorateEmailOrPhone();
    field->setReturnKeyType(platform::ReturnKeyType::done);
    field->set(phoneOrEmail_, owner ? owner->carrierTextDelegate() : nullptr);
}

void ForgotUsernameViewManager::setButtons(std::shared_ptr<TwoButtonsTableViewCell> row) {
    // The presenter's methods go in as member pointers. setSendButton is among them because the
    // presenter needs the button itself to enable it once the entry is valid.
    buttons_ = std::move(row);
    RecoveryFormRows::wireButtons(buttons_, presenter(), "Cancel", "Send", &ForgotUsernamePresenter::cancelClicked,
                                  &ForgotUsernamePresenter::sendClicked, &ForgotUsernamePresenter::setSendButton);
}

} // namespace veltro
