#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/PinOrSecurityAnswerPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/PinOrSecurityAnswerViewModelBuilder.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

PinOrSecurityAnswerPresenter::PinOrSecurityAnswerPresenter(const std::shared_ptr<BottomSheetViewController>& vc,
                                                           int staticFormId)
    : ChatBottomSheetBasePresenter(vc), staticFormId_(staticFormId) {}

void PinOrSecurityAnswerPresenter::presentScene() {
    fieldDelegate();
    PinOrSecurityAnswerViewModelBuilder(std::static_pointer_cast<PinOrSecurityAnswerPresenter>(shared_from_this()))
        .build();
}

void PinOrSecurityAnswerPresenter::checkValidity() {
    const bool valid = (securityAnswerField_ && securityAnswerField_->isValid()) || (pinField_ && pinField_->isValid());
    if (rightButton_) rightButton_->setEnabled(valid);
}

void PinOrSecurityAnswerPresenter::carrierTextFieldChanged(platform::TextField& textField) {
    checkValidity();
    if (&textField == securityAnswerField_.get()) holdPartner(textField, pinField_.get());
    else holdPartner(textField, securityAnswerField_.get());
}

void PinOrSecurityAnswerPresenter::submitCliked() {
    using Keys = rizirara::ChatConstants::FormKeys;
    if (securityAnswerField_ && !securityAnswerField_->text().empty()) {
        submitAnswer(staticFormId_, {{Keys::SECURITY_ANSWER, masked(securityAnswerField_->text())}},
                     getLocalizedString("ChatForms.SecurityAnswer.DisplayValue"), rightButton_);
        return;
    }
    submitAnswer(staticFormId_, {{Keys::PIN, masked(pinField_ ? pinField_->text() : "")}},
                 getLocalizedString("ChatForms.Pin.DisplayValue"), rightButton_);
}

void PinOrSecurityAnswerPresenter::forgotPINClicked() { sendForgotPin(staticFormId_); }

} // namespace veltro
