/*
 * Runs a payment through the wallet sheet: it builds the request the sheet shows, posts the
 * authorized payment through a caller-supplied function, and hands the result over when the sheet
 * finishes. An authorization is first read into wallet info, then passed to the shared attempt,
 * which decides whether a post may start. Each answer is written into one result record, which the
 * sheet's failure text and the finishing callback both read. The object must be owned by a
 * shared_ptr, because authorization calls shared_from_this.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentWalletSheet.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/WalletPaymentInfo.hpp"
#include "Rizirara/Domain/Payment/Entities/ApplePayRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"

#include <cstdio>

namespace veltro {

MakePaymentWalletSheet::MakePaymentWalletSheet(Post post, double amount, PaymentAttempt::Reload reload,
                                               Finished finished)
    : post_(std::move(post)),
      amount_(amount),
      attempt_(std::make_shared<PaymentAttempt>(std::move(reload))),
      finished_(std::move(finished)) {
    // Set before any try, so a sheet closed without paying still reports its amount.
    result_.amount = amount;
}

// Adapts the interactor to the posting function. The returned function shares ownership of the
// interactor, and a null one is answered with an internal error instead of a call.
MakePaymentWalletSheet::Post MakePaymentWalletSheet::billPayment(std::shared_ptr<rizirara::PaymentInteractor> interactor) {
    return [interactor](double amount, rizirara::ApplePayInfo info, PaymentAttempt::Accepted accepted,
                        PaymentAttempt::Failed failed) {
        if (!interactor) return failed(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL));
        interactor->postPayment(
            std::make_shared<rizirara::ApplePayRequestEntity>(
                amount, std::string(rawValue(rizirara::PaymentType::ApplePay)), std::move(info)),
            [accepted](std::shared_ptr<rizirara::PaymentEntity> paid) {
                // A missing payment record still goes through accepted, with no confirmation, so
                // it is not reported as a failed post.
                accepted(paid ? std::optional<std::string>(paid->confirmation) : std::nullopt);
            },
            failed);
    };
}

// Writes two decimals, then strips trailing zeros and a bare point: 80.5 gives "80.50" then
// "80.5", and 80 gives "80.00" then "80". The point stops the stripping, so 100 stays "100" and 0
// gives "0".
std::string MakePaymentWalletSheet::decimalText(double amount) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", amount);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

platform::PaymentRequest MakePaymentWalletSheet::paymentRequest(double amount,
                                                                std::vector<platform::PKPaymentNetwork> networks) {
    platform::PaymentRequest request;
    // The merchant the wallet charges for, as the wallet manager names it: the
    // same on every road that pays through the sheet (a bill, a payoff, an
    // express payment).
    request.merchantIdentifier = veltroui::ApplePayManager::paymentRequest({}).merchantIdentifier;
    request.countryCode = "US";
    request.currencyCode = "USD";
    request.supportedNetworks = std::move(networks);
    request.paymentSummaryItems = {{"Veltro", decimalText(amount)}};
    return request;
}

void MakePaymentWalletSheet::paymentAuthorizationViewControllerDidAuthorizePayment(
    platform::PaymentAuthorizationViewController&, const platform::Payment& payment, ResultHandler handler) {
    auto self = shared_from_this();
    // A try whose fate is open takes no other: the sheet's buttons go off and say why.
    const auto failed = [self, handler] {
        platform::PaymentAuthorizationResult result{platform::PaymentAuthorizationStatus::failure};
        // An attempt that is not closed gets a plain failure, with no reason and the retry flag
        // left at its default.
        if (self->attempt_->isClosed()) {
            result.mayTryAgain = false;
            result.reason = getLocalizedString(self->result_.outcome == Outcome::receivedWithoutConfirmation
                                                   ? "Wallet.ReceivedNoConfirmation"
                                                   : "Wallet.OutcomeUnknown");
        }
        handler(std::move(result));
    };
    // A token the gateway could not read is refused here; nothing is posted.
    auto info = WalletPaymentInfo::read(payment);
    if (!info || !post_) return failed();
    const double amount = amount_;
    auto send = [post = post_, amount, info = std::move(*info)](PaymentAttempt::Accepted accepted,
                                                                PaymentAttempt::Failed failedPost) {
        post(amount, info, std::move(accepted), std::move(failedPost));
    };
    // Refused while a try or its reload runs, and after a try whose fate is open.
    const bool sent = attempt_->start(send, [self, handler, failed](const PaymentAttempt::Answer& answer) {
        // Written before the handler is answered, because failed() picks its message from the
        // outcome stored in result_. The captured self keeps this object alive until the answer
        // comes.
        answer.writeInto(self->result_);
        if (answer.accepted()) {
            handler({platform::PaymentAuthorizationStatus::success});
        } else {
            failed();
        }
    });
    // A refused start is answered here, so the sheet is not left waiting for a result.
    if (!sent) failed();
}

void MakePaymentWalletSheet::paymentAuthorizationViewControllerDidFinish(platform::PaymentAuthorizationViewController&) {
    if (finished_) finished_(result_);
}

} // namespace veltro
