#pragma once

#include "Rizirara/Domain/Payment/PaymentOutcomeRule.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rizirara {
class PastPaymentsInteractor;
class PaymentInteractor;
class PaymentMethodInteractor;
} // namespace rizirara

namespace veltro {

class AppBasePresenter;
class ErrorEntity;

// One road's tries at moving money (a bill payment, a payoff, a wallet
// payment, an automatic-payment enrolment), under the rule every such road
// follows (`rizirara::PaymentOutcomeRule`):
// - an answer the gateway accepted is accepted, also when it cannot be read;
// - a failure whose outcome is unknown, and an accepted answer without a
//   readable confirmation, first reload from the server what the road shows
//   of the account's payments (`Reload`, also when a reload fails); only then
//   does the road hear how the try ended;
// - one try at a time: while a request or its reload is under way start()
//   refuses, and once a try ended unknown or accepted without confirmation it
//   refuses for good: the road shows that outcome and offers no retry.
class PaymentAttempt : public std::enable_shared_from_this<PaymentAttempt> {
public:
    using Outcome = rizirara::PaymentOutcomeRule::Outcome;
    struct Answer {
        Outcome outcome = Outcome::refused;
        // The confirmation number of an accepted answer that reads.
        std::optional<std::string> confirmation;
        // Why a try was not plainly accepted.
        std::shared_ptr<ErrorEntity> error;
        bool accepted() const { return outcome == Outcome::accepted || outcome == Outcome::acceptedUnreadable; }

        // Writes the answer into a road's own result, whose outcome names the
        // four alike: paid, receivedWithoutConfirmation, unknown, refused.
        template <typename Result>
        void writeInto(Result& result) const {
            using Named = decltype(result.outcome);
            switch (outcome) {
            case Outcome::accepted: result.outcome = Named::paid; break;
            case Outcome::acceptedUnreadable: result.outcome = Named::receivedWithoutConfirmation; break;
            case Outcome::unknown: result.outcome = Named::unknown; break;
            case Outcome::refused: result.outcome = Named::refused; break;
            }
            result.confirmation = confirmation;
            result.error = error;
        }
    };
    using Accepted = std::function<void(std::optional<std::string> confirmation)>;
    using Failed = std::function<void(std::shared_ptr<ErrorEntity>)>;
    // Sends the request; it answers through exactly one of the two.
    using Send = std::function<void(Accepted accepted, Failed failed)>;
    using Reload = std::function<void(std::function<void()> done)>;
    using Done = std::function<void(const Answer&)>;

    explicit PaymentAttempt(Reload reload);

    // Sends the try; `done` gets its one answer. False (nothing sent, `done`
    // not called) while another try runs or after a try whose fate is open.
    bool start(const Send& send, Done done);
    bool inFlight() const { return inFlight_; }
    // A try ended unknown or accepted without a readable confirmation.
    bool isClosed() const { return closed_; }

    // Reloads from the server, each calling `done` also when it fails: the
    // payments to come, the payment history, the stored methods (which say
    // which one pays automatically); a bill payment or payoff reloads the
    // first two in turn, an automatic-payment enrolment the methods and the
    // payments to come.
    static Reload futurePayments(std::shared_ptr<rizirara::PaymentInteractor> payments);
    static Reload history(std::shared_ptr<rizirara::PastPaymentsInteractor> history);
    static Reload storedMethods(std::shared_ptr<rizirara::PaymentMethodInteractor> methods);
    static Reload inTurn(Reload first, Reload second);

    // What a bill payment's road says of a try of unknown outcome when the
    // domain keeps nothing of it: it stays open with the account
    // (`OpenPaymentNotice::outcomeUnknown` tells it as kept), and another
    // payment of the account goes only as the person's own choice.
    static constexpr const char* kBillPaymentOpenKey = "Billing.MakePayment.OutcomeOpen";

    // Shows what a screen says after a try it could not confirm, and closes
    // the screen once the alert is dismissed: "accepted, no confirmation" or
    // `unknownMessageKey`. False (nothing shown) for a plainly accepted or a
    // refused try, which the road shows its own way.
    static bool showUnconfirmed(AppBasePresenter& presenter, Outcome outcome,
                                const std::string& unknownMessageKey = "Billing.MakePayment.OutcomeUnknown");

private:
    void finish(Answer answer, const Done& done);

    Reload reload_;
    bool inFlight_ = false;
    bool closed_ = false;
};

} // namespace veltro
