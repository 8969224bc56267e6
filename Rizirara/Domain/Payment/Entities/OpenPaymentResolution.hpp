#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Domain/Payment/Entities/OpenPaymentEntity.hpp"

namespace veltro {
class ErrorEntity;
}

namespace rizirara {

class PastPaymentEntity;

// What is known of the current account's bill payment left open
// (`OpenPaymentEntity`) once the account's payment history was asked.
class OpenPaymentResolution {
public:
    enum class State {
        none,    // no payment of the account is open
        sending, // one is on its way in this run: its answer has not come yet
        open,    // its outcome is still not known: the history did not answer,
                 // or does not hold it yet and it left only moments ago
        made,    // the history holds it: `entry` is its line there
        notMade, // the history does not hold it, long after it left
    };

    State state = State::none;
    // The payment asked about (none for `none`).
    std::optional<OpenPaymentEntity> payment;
    // A payment found made: its entry in the history.
    std::shared_ptr<PastPaymentEntity> entry;

    // Whether a new payment of the account may be offered: nothing is open,
    // or the one that was is settled now.
    bool mayPay() const { return state == State::none || state == State::made || state == State::notMade; }
    // What a person is told of it, in the device's language: the amount and,
    // for one made, its confirmation number; empty for `none`.
    std::string told() const;

    // The codes of the failure a new bill payment of the account meets while
    // one is on its way, still open, or found made just now (nothing was sent).
    static constexpr const char* kSendingCode = "PAYMENT_IN_PROGRESS";
    static constexpr const char* kOpenCode = "PAYMENT_OUTCOME_OPEN";
    static constexpr const char* kMadeCode = "PAYMENT_ALREADY_MADE";
    // That failure (error_INTERNAL, its code, `told()` as its message); none
    // for `none` and `notMade`, which let the new payment go.
    std::shared_ptr<veltro::ErrorEntity> refusal() const;
};

} // namespace rizirara
