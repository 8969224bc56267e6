/*
 * Builds the text entry panel in the sheet's stack: one text field, then the button row. The
 * presenter's kind() drives the placeholder, the keyboard and the validation, so the field always
 * matches the form being answered. build() then stores the field and the right button in the
 * presenter, which needs both to validate and send the text. The presenter must not be null, as it
 * is used without a check.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/TextEntryViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/TextEntryPresenter.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

using Kind = TextFieldValidationType::Kind;

TextEntryViewModelBuilder::TextEntryViewModelBuilder(std::shared_ptr<TextEntryPresenter> presenter)
    : presenter_(std::move(presenter)) {}

// A ZIP form, for example, gets the EnterZipcode text here, numberPad from keyboardType() and
// Kind::ZIP from validator(). A new kind needs a look at all three switches, and a case in the
// presenter's key(), without which its answer is not sent.
std::string TextEntryViewModelBuilder::placeholder() const {
    switch (presenter_->kind()) {
    case ChatMessageStyle::TextEntry: return getLocalizedString("ChatVirtualAgent.DynamicForms.EnterAmount");
    case ChatMessageStyle::ZipCode: return getLocalizedString("ChatVirtualAgent.DynamicForms.EnterZipcode");
    case ChatMessageStyle::EmailAddress: return getLocalizedString("ChatVirtualAgent.DynamicForms.EnterEmailAddress");
    case ChatMessageStyle::NickName: return getLocalizedString("ChatVirtualAgent.DynamicForms.EnterNickname");
    default: return "";
    }
}

platform::KeyboardType TextEntryViewModelBuilder::keyboardType() const {
    switch (presenter_->kind()) {
    case ChatMessageStyle::TextEntry: return platform::KeyboardType::decimalPad;
    case ChatMessageStyle::ZipCode: return platform::KeyboardType::numberPad;
    case ChatMessageStyle::EmailAddress: return platform::KeyboardType::emailAddress;
    // A nickname has no case of its own and shares the standard keyboard with unknown kinds.
    default: return platform::KeyboardType::standard;
    }
}

std::shared_ptr<const TextFieldValidationType> TextEntryViewModelBuilder::validator() const {
    switch (presenter_->kind()) {
    case ChatMessageStyle::TextEntry: return TextFieldValidationType::make(Kind::Amount);
    case ChatMessageStyle::ZipCode: return TextFieldValidationType::make(Kind::ZIP);
    case ChatMessageStyle::EmailAddress: return TextFieldValidationType::make(Kind::Email);
    // Nicknames land here too, so they are validated as Kind::Empty, not by a rule of their own.
    default: return TextFieldValidationType::make(Kind::Empty);
    }
}

void TextEntryViewModelBuilder::build() {
    auto stack = presenter_->sheetStack();
    if (!stack) return;
    auto row = StackViewRowBuilders::addTextFieldView(*stack, false);
    // Without a text box the buttons are still added, but the presenter then has no field and its
    // submitClicked() returns at once.
    if (auto field = row ? row->textboxEntry() : nullptr) {
        field->setTextFieldValidator(validator());
        field->setPlaceholder(placeholder());
        field->setKeyboardType(keyboardType());
        field->setDelegate(presenter_->carrierTextFieldDelegate());
        // The presenter reads the answer from this object at submit, so it must be the very field
        // the customer types into.
        presenter_->setAmountTextField(field);
    }
    auto buttons = presenter_->addButtons(*stack, "ChatVirtualAgent.DynamicForms.CancelButton",
                                          "ChatVirtualAgent.DynamicForms.ContinueButton",
                                          &TextEntryPresenter::submitClicked);
    if (buttons) presenter_->setRightButton(buttons->rightButton());
}

} // namespace veltro
