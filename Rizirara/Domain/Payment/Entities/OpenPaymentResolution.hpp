#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Domain/Payment/Entities/OpenPaymentEntity.hpp"

namespace veltro {
class ErrorEntity;
}

namespace rizirara {

class PastPaymentEntity;

// What is known of the current account's bill payments left open
// (`OpenPaymentEntity`) once the account's payment history was asked. Only
// the history tells how one ended: a payment it does not show is still of
// unknown outcome, never "not made".
class OpenPaymentResolution {
public:
    enum class State {
        none,    // no payment of the account is open
        sending, // one is on its way in this run: its answer has not come yet
        open,    // its outcome is still not known: the history did not answer,
                 // shows no line that can be it, or more than one, or one that
                 // cannot be told from a line that was there before it left
        made,    // the history shows it: `entry` is its line there
    };

    // One payment of the account left open.
    struct Payment {
        OpenPaymentEntity payment;
        State state = State::open;
        // Made: its line in the history.
        std::shared_ptr<PastPaymentEntity> entry;
        // Still open: the lines that may be it, oldest guess first.
        std::vector<std::shared_ptr<PastPaymentEntity>> couldBe;
        // What a person is told of it, in the device's language.
        std::string told() const;
    };

    // The account's state as a person meets it: on its way before open
    // before made, and none when nothing is left open.
    State state = State::none;
    // Its payments left open, the oldest first; those just found made too.
    std::vector<Payment> payments;

    // Whether a new payment of the account may be offered as any other: nothing
    // is open, or what was is settled now. While one is open a new payment goes
    // only as the person's own choice, made on a screen that says the first may
    // still be taken (`OpenPaymentInteractor::payAgainDespiteOpen`).
    bool mayPay() const { return state == State::none || state == State::made; }
    // What a person is told of them, a paragraph each; empty for `none`.
    std::string told() const;
    // The names of those still open.
    std::vector<std::string> openIds() const;

    // The codes of the failure a new bill payment of the account meets while
    // one is on its way, still open (and the person did not choose to pay
    // again), or found made just now (nothing was sent).
    static constexpr const char* kSendingCode = "PAYMENT_IN_PROGRESS";
    static constexpr const char* kOpenCode = "PAYMENT_OUTCOME_OPEN";
    static constexpr const char* kMadeCode = "PAYMENT_ALREADY_MADE";
    // That failure (error_INTERNAL, its code, `told()` as its message); none
    // for `none`. `choseToPayAgain`: the person chose to pay again despite
    // the ones open, which then refuse nothing.
    std::shared_ptr<veltro::ErrorEntity> refusal(bool choseToPayAgain = false) const;
};

} // namespace rizirara
