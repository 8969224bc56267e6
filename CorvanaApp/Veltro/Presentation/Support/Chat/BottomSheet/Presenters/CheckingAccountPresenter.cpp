#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/CheckingAccountPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/CheckingAccountViewModelBuilder.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

CheckingAccountPresenter::CheckingAccountPresenter(const std::shared_ptr<BottomSheetViewController>& vc,
                                                   int staticFormId)
    : ChatBottomSheetBasePresenter(vc), staticFormId_(staticFormId) {}

void CheckingAccountPresenter::presentScene() {
    fieldDelegate();
    CheckingAccountViewModelBuilder().build(std::static_pointer_cast<CheckingAccountPresenter>(shared_from_this()));
}

bool CheckingAccountPresenter::bothValid() const {
    return accountNumberTextField_ && accountNumberTextField_->isValid() && routingNumberTextField_ &&
           routingNumberTextField_->isValid();
}

// Continue follows the fields both ways: a number edited into an invalid one
// takes Continue back, so what is sent is what was checked.
void CheckingAccountPresenter::carrierTextFieldChanged(platform::TextField&) {
    if (rightButton_) rightButton_->setEnabled(bothValid());
}

void CheckingAccountPresenter::submitClicked() {
    if (!accountNumberTextField_ || accountNumberTextField_->text().empty()) return;
    if (!routingNumberTextField_ || routingNumberTextField_->text().empty()) return;
    if (!bothValid()) {
        for (const auto& field : {accountNumberTextField_, routingNumberTextField_}) field->setValid(field->isValid());
        if (rightButton_) rightButton_->setEnabled(false);
        return;
    }
    using Keys = rizirara::ChatConstants::FormKeys;
    // The label is the customer's own line in the conversation: it names the two
    // numbers with the captions of the fields just filled, in the person's
    // language, where fixed English words would sit in a Spanish chat.
    submitAnswer(staticFormId_,
                 {{Keys::BANK_ACCOUNT_NUMBER, accountNumberTextField_->text()},
                  {Keys::ROUTING_NUMBER, routingNumberTextField_->text()}},
                 getLocalizedString("accuntNumber.title") + ": **********\n" +
                     getLocalizedString("routingNumbertitle.title") + ": *********",
                 rightButton_);
}

} // namespace veltro
