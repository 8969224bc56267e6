/*
 * Collects four card fields and sends them as one answer through the base class. Edits arrive at
 * carrierTextFieldChanged(), which switches the right button, and a press of it ends in
 * submitAnswer() with the raw values and a masked label.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/CreditCardInfoPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/CreditCardInfoViewModelBuilder.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"

namespace veltro {

CreditCardInfoPresenter::CreditCardInfoPresenter(const std::shared_ptr<BottomSheetViewController>& vc,
                                                 int staticFormId)
    : ChatBottomSheetBasePresenter(vc), staticFormId_(staticFormId) {}

void CreditCardInfoPresenter::presentScene() {
    // The result is dropped because the base class keeps the delegate for the fields.
    fieldDelegate();
    CreditCardInfoViewModelBuilder().build(std::static_pointer_cast<CreditCardInfoPresenter>(shared_from_this()));
}

bool CreditCardInfoPresenter::allValid() const {
    // A field not yet set counts as invalid, so the button stays off until all four exist.
    for (const auto& field : {cardNumberTextField_, cvvTextField_, expirayDateField_, zipcodeTextField_}) {
        if (!field || !field->isValid()) return false;
    }
    return true;
}

void CreditCardInfoPresenter::carrierTextFieldChanged(platform::TextField&) {
    if (rightButton_) rightButton_->setEnabled(allValid());
}

void CreditCardInfoPresenter::submitClicked() {
    // Also guards the dereferences below: one missing or empty field ends the submit.
    for (const auto& field : {cardNumberTextField_, expirayDateField_, cvvTextField_, zipcodeTextField_}) {
        if (!field || field->text().empty()) return;
    }
    using Keys = rizirara::ChatConstants::FormKeys;
    const std::string card = cardNumberTextField_->text();
    // The size test keeps size() - 4 from wrapping below zero: "1234567" gives "4567", while "123"
    // is kept whole.
    const std::string lastFour = card.size() > 4 ? card.substr(card.size() - 4) : card;
    const std::string zip = zipcodeTextField_->text();
    submitAnswer(staticFormId_,
                 {{Keys::CARD_NUMBER, card},
                  {Keys::EXP_DATE, expirayDateField_->text()},
                  {Keys::SECURITY_CODE, cvvTextField_->text()},
                  {Keys::ZIP_CODE, zip}},
                 "************" + lastFour + " \n**/**\n***\n" + zip, rightButton_);
}

} // namespace veltro
