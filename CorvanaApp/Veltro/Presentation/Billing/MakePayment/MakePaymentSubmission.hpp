#pragma once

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
// answer into what the screen must show. One payment at a time: while a post
// (or the refresh after an unknown outcome) is under way, further submits are
// refused, so Authorize cannot send twice.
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
    using Refresh = std::function<void(std::function<void()> done)>;
    using Done = std::function<void(const Result&)>;

    // `refreshHistory` reloads the payment history and then calls its argument.
    MakePaymentSubmission(std::shared_ptr<rizirara::PaymentInteractor> interactor, Refresh refreshHistory);

    static Kind kindOf(const Choice& choice);
    // A post whose fate the app cannot know: it timed out or its answer was lost on the way.
    static bool isOutcomeUnknown(const ErrorEntity& error);
    // Reloads the payments to come, then the history, then calls `done`
    // (also when a reload fails): what a payment of unknown fate may have changed.
    static void refreshPayments(const std::shared_ptr<rizirara::PaymentInteractor>& interactor,
                                const Refresh& refreshHistory, std::function<void()> done);

    // Sends the payment; `done` gets the one result. False (nothing sent,
    // `done` not called) while another submission runs.
    bool submit(const Choice& choice, ShowStatusBlock showStatus, Done done);
    bool inFlight() const { return inFlight_; }

private:
    void finish(Result result, const Done& done);

    std::shared_ptr<rizirara::PaymentInteractor> interactor_;
    Refresh refreshHistory_;
    bool inFlight_ = false;
};

} // namespace veltro
