/*
 * Collects one identity proof and one secret from four text fields and sends them as a single
 * answer. The builder stores the fields and buttons here; each text change then re-evaluates the
 * right button and passes the other field of the same pair to holdPartner(). submitCliked() takes
 * one field from each pair, while the forgot-PIN link sends its own notice without reading the
 * fields.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ValidateAccountInfoPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ValidateAccountInfoViewModelBuilder.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <algorithm>

namespace veltro {

ValidateAccountInfoPresenter::ValidateAccountInfoPresenter(const std::shared_ptr<BottomSheetViewController>& vc,
                                                           int staticFormId)
    : ChatBottomSheetBasePresenter(vc), staticFormId_(staticFormId) {}

void ValidateAccountInfoPresenter::presentScene() {
    fieldDelegate();
    ValidateAccountInfoViewModelBuilder(std::static_pointer_cast<ValidateAccountInfoPresenter>(shared_from_this()))
        .build();
}

// One valid field from each pair is needed: phone and PIN enable the button, while phone and
// account number without a secret do not. An unset field counts as not valid.
void ValidateAccountInfoPresenter::checkValidity() {
    auto valid = [](const std::shared_ptr<ValidatingField>& field) { return field && field->isValid(); };
    const bool identity = valid(phoneNumberField_) || valid(accountNumberField_);
    const bool secret = valid(securityAnswerField_) || valid(pinField_);
    if (rightButton_) rightButton_->setEnabled(identity && secret);
}

void ValidateAccountInfoPresenter::carrierTextFieldChanged(platform::TextField& textField) {
    checkValidity();
    // Fields are told apart by address. One that was never set is a null pointer here and so never
    // matches the field that changed.
    const std::pair<ValidatingField*, ValidatingField*> pairs[] = {
        {phoneNumberField_.get(), accountNumberField_.get()},
        {securityAnswerField_.get(), pinField_.get()},
    };
    for (const auto& [first, second] : pairs) {
        if (&textField == first) return holdPartner(textField, second);
        if (&textField == second) return holdPartner(textField, first);
    }
    showDebugMessage("Error");
}

// Checks nothing itself and relies on checkValidity() having enabled the button: an empty first
// field of a pair simply means that the second one is used.
void ValidateAccountInfoPresenter::submitCliked() {
    using Keys = rizirara::ChatConstants::FormKeys;
    auto text = [](const std::shared_ptr<ValidatingField>& field) { return field ? field->text() : std::string(); };
    FormDetails details;
    std::string label;
    if (std::string phone = text(phoneNumberField_); !phone.empty()) {
        // The dashes go before the number is both sent and shown: 555-0100 becomes 5550100. Other
        // separators are left in.
        phone.erase(std::remove(phone.begin(), phone.end(), '-'), phone.end());
        details[Keys::PHONE_NUMBER] = phone;
        label = getLocalizedString("ChatForms.PhoneNumber.DisplayValue") + " " + phone;
    } else {
        details[Keys::ACCOUNT_NUMBER] = masked(text(accountNumberField_));
        // Unlike the phone number, the account number stays out of the label, which names only the
        // kind of proof given; the secrets below are treated the same way.
        label = getLocalizedString("ChatForms.AccountNumber.DisplayValue");
    }
    if (const std::string answer = text(securityAnswerField_); !answer.empty()) {
        details[Keys::SECURITY_ANSWER] = masked(answer);
        label += "\n" + getLocalizedString("ChatForms.SecurityAnswer.DisplayValue");
    } else {
        details[Keys::PIN] = masked(text(pinField_));
        label += "\n" + getLocalizedString("ChatForms.Pin.DisplayValue");
    }
    submitAnswer(staticFormId_, details, label, rightButton_);
}

void ValidateAccountInfoPresenter::forgotPINClicked() { sendForgotPin(staticFormId_); }

} // namespace veltro
