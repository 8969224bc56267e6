/*
 * Runs the panel in which the customer types a single value for a form. The form id given at
 * construction maps to a kind, and the kind decides both the answer's key and how the text is
 * shown. presentScene() has the builder create the field and the buttons and store them here; from
 * then on a text change updates the right button, and submitClicked() sends the text.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/TextEntryPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/TextEntryViewModelBuilder.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"

namespace veltro {

using FormKey = rizirara::ChatConstants::FormKeys;

TextEntryPresenter::TextEntryPresenter(const std::shared_ptr<BottomSheetViewController>& vc, int staticFormId)
    : ChatBottomSheetBasePresenter(vc), staticFormID_(staticFormId) {}

// shared_from_this() needs a shared_ptr to own the presenter already, so this cannot be called
// from the constructor.
void TextEntryPresenter::presentScene() {
    fieldDelegate();
    TextEntryViewModelBuilder(std::static_pointer_cast<TextEntryPresenter>(shared_from_this())).build();
}

ChatMessageStyle TextEntryPresenter::kind() const {
    return chatMessageStyle(staticFormID_).value_or(ChatMessageStyle::Text);
}

// A card expiry (form 2084) has no entry here: the conversation answers it with
// its own month-and-year picker, masked under Exp_Date, and never opens this
// panel for it, so the panel has no Expiration_Date answer to give.
std::optional<std::string> TextEntryPresenter::key() const {
    switch (kind()) {
    case ChatMessageStyle::TextEntry: return FormKey::PAYMENT_AMOUNT;
    case ChatMessageStyle::ZipCode: return FormKey::ZIP_CODE;
    case ChatMessageStyle::EmailAddress: return FormKey::EMAIL;
    case ChatMessageStyle::NickName: return FormKey::NICKNAME;
    default: return std::nullopt;
    }
}

std::string TextEntryPresenter::displayValue(const std::string& raw) const {
    if (kind() == ChatMessageStyle::TextEntry) return veltroui::Formatters::formatForCurrencyDisplay(raw);
    return raw;
}

void TextEntryPresenter::carrierTextFieldChanged(platform::TextField& textField) {
    auto* field = dynamic_cast<ValidatingField*>(&textField);
    // The builder stores the button after the field, so a change that arrives in between is
    // ignored.
    if (!field || !rightButton_) return;
    rightButton_->setEnabled(field->isValid());
}

void TextEntryPresenter::submitClicked() {
    // Only emptiness is checked here; validity is kept by the button's state, which
    // carrierTextFieldChanged() sets.
    if (!amountTextField_ || amountTextField_->text().empty()) return;
    auto answerKey = key();
    // An id of no known kind falls back to Text, which has no key, so nothing is sent for it.
    if (!answerKey) return;
    const std::string text = amountTextField_->text();
    submitAnswer(staticFormID_, {{*answerKey, text}}, displayValue(text), rightButton_);
}

} // namespace veltro
