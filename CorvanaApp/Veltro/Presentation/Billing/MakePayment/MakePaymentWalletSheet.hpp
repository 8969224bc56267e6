#pragma once

#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentAttempt.hpp"
#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Rizirara/Domain/Payment/Entities/ApplePayInfo.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class PaymentInteractor;
}

namespace veltro {

class ErrorEntity;

// Pays through the wallet sheet (a bill payment, or what `Post` sends, such
// as a payoff): builds the sheet's request, posts each authorised token under
// the rule of every road that moves money (`PaymentAttempt`) and, when the
// sheet is closed, tells the screen how it ended. A try whose outcome is
// unknown, or that was accepted without a readable confirmation, reloads the
// payments before the sheet hears of it, and the sheet takes no further
// authorisation. The screen dismisses the sheet and shows the outcome.
class MakePaymentWalletSheet : public platform::PaymentAuthorizationViewControllerDelegate,
                               public std::enable_shared_from_this<MakePaymentWalletSheet> {
public:
    enum class Outcome {
        cancelled,                   // closed before anything went through: nothing to show
        paid,                        // the confirmation number is in `confirmation`
        receivedWithoutConfirmation, // accepted, the answer unreadable: payments were reloaded
        refused,                     // the last try failed: `error` says why
        unknown,                     // the last try timed out or lost its answer: payments were reloaded
    };
    struct Result {
        Outcome outcome = Outcome::cancelled;
        double amount = 0;
        std::optional<std::string> confirmation;
        std::shared_ptr<ErrorEntity> error;
    };
    using Finished = std::function<void(const Result&)>;
    // Sends one authorised token for `amount`.
    using Post = std::function<void(double amount, rizirara::ApplePayInfo info, PaymentAttempt::Accepted accepted,
                                    PaymentAttempt::Failed failed)>;

    // Made only with what the payment needs besides the token. The amount,
    // and a payoff's lease, are settled before a sheet opens rather than when
    // it authorises: the sheet shows the amount it asks the person to approve,
    // and a payoff screen without its lease leaves with an error before it
    // offers a way to pay. A screen that lacks either says so and opens no
    // sheet, so nobody approves a charge that could not be sent; what fails an
    // authorisation here is a token the gateway could not read.
    MakePaymentWalletSheet(Post post, double amount, PaymentAttempt::Reload reload, Finished finished);

    // The post of a bill payment through the interactor.
    static Post billPayment(std::shared_ptr<rizirara::PaymentInteractor> interactor);
    // The sheet's request: one summary item "Veltro" with the amount as plain decimal text.
    static platform::PaymentRequest paymentRequest(double amount, std::vector<platform::PKPaymentNetwork> networks);
    // "45.5" for forty-five and a half; no trailing zeros: the wallet reads
    // the text as a decimal number, to which "100" and "100.0" are one amount.
    static std::string decimalText(double amount);

    void paymentAuthorizationViewControllerDidAuthorizePayment(platform::PaymentAuthorizationViewController& sheet,
                                                               const platform::Payment& payment,
                                                               ResultHandler handler) override;
    void paymentAuthorizationViewControllerDidFinish(platform::PaymentAuthorizationViewController& sheet) override;

private:
    Post post_;
    double amount_;
    std::shared_ptr<PaymentAttempt> attempt_;
    Finished finished_;
    Result result_;
};

} // namespace veltro
