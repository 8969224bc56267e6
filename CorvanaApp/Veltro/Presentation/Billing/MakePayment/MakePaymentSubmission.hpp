#pragma once

#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentAttempt.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractor.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rizirara {
class OneTimePaymentCheckingRequestEntity;
class OneTimePaymentRequestEntity;
} // namespace rizirara
namespace veltro {
class ErrorEntity;
}

namespace veltro {

// Posts one bill payment from the make-payment screen's choice and sorts the
// answer into what the screen must show, under the rule of every road that
// moves money (`PaymentAttempt`): while a post (or the reload after an
// unconfirmed outcome) is under way, and after such an outcome, further
// submits are refused, so Authorize cannot send twice.
class MakePaymentSubmission : public std::enable_shared_from_this<MakePaymentSubmission> {
public:
    enum class Kind { storedMethod, oneTimeCard, oneTimeChecking };
    enum class Outcome {
        paid,                       // accepted, with its confirmation number
        receivedWithoutConfirmation, // accepted, the answer unreadable
        unknown,                    // timed out or the answer was lost: payments were refreshed
        refused,                    // the gateway or the network said no: nothing was paid
        invalid,                    // the choice lacks what the post needs: nothing sent
    };

    // What the screen holds when Authorize is pressed.
    struct Choice {
        std::optional<double> amount;
        std::optional<std::string> paymentMethodId;
        std::optional<rizirara::PaymentType> storedMethodType;
        std::optional<bool> isAOOwned;
        std::optional<std::string> expiryDate;
        std::shared_ptr<rizirara::OneTimePaymentRequestEntity> oneTimeCredit;
        std::shared_ptr<rizirara::OneTimePaymentCheckingRequestEntity> oneTimeChecking;
        std::optional<std::string> nickName;
    };

    struct Result {
        Outcome outcome = Outcome::invalid;
        Kind kind = Kind::storedMethod;
        double amount = 0;
        std::optional<rizirara::PaymentType> type;
        std::optional<std::string> confirmation;
        // The method's nickname, or a generic name when it has none.
        std::string methodName;
        std::shared_ptr<ErrorEntity> error;
    };

    using ShowStatusBlock = std::function<void(std::function<void()> work)>;
    using Refresh = PaymentAttempt::Reload;
    using Done = std::function<void(const Result&)>;

    // `refreshHistory` reloads the payment history and then calls its
    // argument; an unconfirmed outcome reloads the payments to come first.
    MakePaymentSubmission(std::shared_ptr<rizirara::PaymentInteractor> interactor, Refresh refreshHistory);

    static Kind kindOf(const Choice& choice);

    // Sends the payment; `done` gets the one result. A wallet payment, a
    // one-time card and a one-time bank account are its three kinds (kindOf
    // picks one): each builds its body and posts it here, under the one
    // attempt that refuses a second send. False (nothing sent, `done` not
    // called) while another submission runs or once closed.
    bool submit(const Choice& choice, ShowStatusBlock showStatus, Done done);
    bool inFlight() const { return attempt_->inFlight(); }
    // A payment ended unknown or accepted without confirmation: no other.
    bool isClosed() const { return attempt_->isClosed(); }

private:
    std::shared_ptr<rizirara::PaymentInteractor> interactor_;
    std::shared_ptr<PaymentAttempt> attempt_;
};

} // namespace veltro
