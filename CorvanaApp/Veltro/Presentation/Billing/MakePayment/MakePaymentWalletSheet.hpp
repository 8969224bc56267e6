#pragma once

#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractor.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

class ErrorEntity;

// Pays the bill through the wallet sheet: builds the sheet's request, posts
// each authorised token and, when the sheet is closed, tells the screen how
// it ended. The screen dismisses the sheet and shows that outcome.
class MakePaymentWalletSheet : public platform::PaymentAuthorizationViewControllerDelegate,
                               public std::enable_shared_from_this<MakePaymentWalletSheet> {
public:
    enum class Outcome {
        cancelled, // closed before anything went through: nothing to show
        paid,      // the confirmation number is in `confirmation`
        refused,   // the last try failed: `error` says why
        unknown,   // the last try timed out or lost its answer: reload payments before another
    };
    struct Result {
        Outcome outcome = Outcome::cancelled;
        double amount = 0;
        std::optional<std::string> confirmation;
        std::shared_ptr<ErrorEntity> error;
    };
    using Finished = std::function<void(const Result&)>;

    MakePaymentWalletSheet(std::shared_ptr<rizirara::PaymentInteractor> interactor, double amount, Finished finished);

    // The sheet's request: one summary item "Veltro" with the amount as plain decimal text.
    static platform::PaymentRequest paymentRequest(double amount, std::vector<platform::PKPaymentNetwork> networks);
    // "45.5" for forty-five and a half; no trailing zeros.
    static std::string decimalText(double amount);

    void paymentAuthorizationViewControllerDidAuthorizePayment(platform::PaymentAuthorizationViewController& sheet,
                                                               const platform::Payment& payment,
                                                               ResultHandler handler) override;
    void paymentAuthorizationViewControllerDidFinish(platform::PaymentAuthorizationViewController& sheet) override;

private:
    std::shared_ptr<rizirara::PaymentInteractor> interactor_;
    double amount_;
    Finished finished_;
    Result result_;
};

} // namespace veltro
