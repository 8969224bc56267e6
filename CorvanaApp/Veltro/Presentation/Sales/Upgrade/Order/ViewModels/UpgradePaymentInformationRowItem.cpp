/*
 * Builds the payment row and wraps the caller's expiry callback, so that the row also remembers
 * the last expiry text it was given.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/ViewModels/UpgradePaymentInformationRowItem.hpp"

namespace veltro {

UpgradePaymentInformationRowItem::UpgradePaymentInformationRowItem(Arguments arguments)
    : ListRowTextFieldItem({.id = arguments.id}), cardName(std::move(arguments.cardName)),
      cardImage(std::move(arguments.cardImage)), expiresLabel(std::move(arguments.expiresLabel)),
      expiresValue(std::move(arguments.expiresValue)), cvvLabel(std::move(arguments.cvvLabel)),
      address(std::move(arguments.address)) {
    title = std::move(arguments.title);
    template_ = std::move(arguments.template_);
    textFieldValidator = std::move(arguments.textFieldValidator);
    action = arguments.action;
    keyboardType = kNumberPad;
    textFieldChanged = std::move(arguments.textFieldChanged);
    textFieldChangedIsValid = std::move(arguments.textFieldChangedIsValid);
    // Captures the shared cache rather than the item. The text is stored before the caller's
    // callback runs, so a callback that reads cachedExpiresValue() finds the new one. Until the
    // first call the cache is unset, even when expiresValue was supplied.
    expiresCompletion = [cached = cachedExpiresValue_,
                         given = std::move(arguments.expiresCompletion)](const std::string& text) {
        *cached = text;
        if (given) given(text);
    };
    cachedTextFieldText = std::string();
}

std::shared_ptr<UpgradePaymentInformationRowItem> UpgradePaymentInformationRowItem::make(Arguments arguments) {
    return std::make_shared<UpgradePaymentInformationRowItem>(std::move(arguments));
}

} // namespace veltro
