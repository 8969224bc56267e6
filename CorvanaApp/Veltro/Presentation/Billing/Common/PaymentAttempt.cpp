/*
 * Runs one payment request at a time and boils its callbacks down to a single Answer. start sends
 * the request and takes the first callback; finish reports a settled outcome at once, but for an
 * open one closes the attempt and waits for the reload before reporting. inFlight_ and closed_
 * together decide whether start may send. The Reload builders go on after success and failure
 * alike, and showUnconfirmed words the outcomes that close the attempt.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentAttempt.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/OpenPaymentNotice.hpp"
#include "Rizirara/Domain/Payment/PastPaymentsInteractor.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractor.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

PaymentAttempt::PaymentAttempt(Reload reload) : reload_(std::move(reload)) {}

bool PaymentAttempt::start(const Send& send, Done done) {
    if (inFlight_ || closed_ || !send) return false;
    // Set before sending, because the request may answer inside the call: finish would then clear
    // the flag first, and setting it afterwards would block later tries.
    inFlight_ = true;
    // The attempt must be owned by a shared_ptr. The callbacks hold it, so it outlives its screen
    // if the answer is late.
    auto self = shared_from_this();
    // Exactly one answer counts, however the request calls back.
    auto answered = std::make_shared<bool>(false);
    send(
        [self, done, answered](std::optional<std::string> confirmation) {
            if (*answered) return;
            *answered = true;
            self->finish(Answer{Outcome::accepted, std::move(confirmation), nullptr}, done);
        },
        [self, done, answered](std::shared_ptr<ErrorEntity> error) {
            if (*answered) return;
            *answered = true;
            // Braced initialisers run left to right, so ofFailure reads the error before it is
            // moved into the answer.
            self->finish(Answer{rizirara::PaymentOutcomeRule::ofFailure(error), std::nullopt, std::move(error)}, done);
        });
    return true;
}

void PaymentAttempt::finish(Answer answer, const Done& done) {
    const bool open = answer.outcome == Outcome::unknown || answer.outcome == Outcome::acceptedUnreadable;
    if (!open) {
        // Cleared before `done`, so that a refused try can be started again from within it.
        inFlight_ = false;
        if (done) done(answer);
        return;
    }
    // Set before the reload and not reset, so start still refuses after inFlight_ is cleared
    // below.
    closed_ = true;
    auto self = shared_from_this();
    auto reported = [self, answer, done] {
        self->inFlight_ = false;
        if (done) done(answer);
    };
    if (reload_) {
        // A Reload has to call its argument in the end; until it does, the attempt stays in flight
        // and the road hears nothing.
        reload_(reported);
    } else {
        reported();
    }
}

namespace {

// Calls `done` once the interactor's answer (or failure) is in.
template <typename Ask>
PaymentAttempt::Reload reloadOf(Ask ask) {
    return [ask](std::function<void()> done) {
        // Shared by the success and failure callbacks, since either may be the one that is called.
        auto finished = std::make_shared<std::function<void()>>(std::move(done));
        ask([finished](auto&&...) { if (*finished) (*finished)(); },
            [finished](std::shared_ptr<ErrorEntity>) { if (*finished) (*finished)(); });
    };
}

} // namespace

PaymentAttempt::Reload PaymentAttempt::futurePayments(std::shared_ptr<rizirara::PaymentInteractor> payments) {
    // An empty Reload means nothing to reload; finish and inTurn both test for it.
    if (!payments) return {};
    return reloadOf([payments](auto success, auto failure) { payments->getFuturePayments(success, failure, {}); });
}

PaymentAttempt::Reload PaymentAttempt::history(std::shared_ptr<rizirara::PastPaymentsInteractor> history) {
    if (!history) return {};
    return reloadOf([history](auto success, auto failure) { history->getPastPayments(success, failure, {}); });
}

PaymentAttempt::Reload PaymentAttempt::storedMethods(std::shared_ptr<rizirara::PaymentMethodInteractor> methods) {
    if (!methods) return {};
    return reloadOf([methods](auto success, auto failure) { methods->getPaymentMethods(success, failure, {}); });
}

// The second reload starts when the first has finished, not beside it. An empty one is passed
// over: with an empty first, the second runs at once, and with both empty `done` is called
// straight away.
PaymentAttempt::Reload PaymentAttempt::inTurn(Reload first, Reload second) {
    return [first, second](std::function<void()> done) {
        auto next = [second, done] {
            if (second) {
                second(done);
            } else if (done) {
                done();
            }
        };
        if (first) {
            first(next);
        } else {
            next();
        }
    };
}

bool PaymentAttempt::showUnconfirmed(AppBasePresenter& presenter, Outcome outcome,
                                     const std::string& unknownMessageKey) {
    switch (outcome) {
    case Outcome::acceptedUnreadable:
        // Paid: the screen closes rather than invite a second payment.
        presenter.showResultAlert(getLocalizedString("Billing.MakePayment.ReceivedNoConfirmation"), true);
        return true;
    // The key is compared by its text. Just kBillPaymentOpenKey goes through OpenPaymentNotice,
    // which also marks the payment as told; another key, the default included, is simply looked
    // up.
    case Outcome::unknown:
        // The payments were reloaded before this answer; the screen closes
        // with the advice to look at them, never with a retry. A bill
        // payment is told as the domain keeps it open: when it left, that
        // it may still go through, where to look.
        presenter.showResultAlert(unknownMessageKey == kBillPaymentOpenKey
                                       ? OpenPaymentNotice::outcomeUnknown(nullptr, unknownMessageKey)
                                       : getLocalizedString(unknownMessageKey),
                                   true);
        return true;
    case Outcome::accepted:
    case Outcome::refused: return false;
    }
    return false;
}

} // namespace veltro
