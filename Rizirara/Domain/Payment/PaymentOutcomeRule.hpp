#pragma once

#include <memory>

namespace veltro {
class ErrorEntity;
}

namespace rizirara {

// How a request that moves money (a bill payment, a payoff, a wallet payment,
// an automatic-payment enrolment) ended, as far as the app can know. The
// repositories and the screens read a failure the same way:
// - accepted: the gateway took it (2xx), also when its answer does not read;
// - unknown: no answer that can be trusted came back (timed out, any failure
//   of the transport, which never says whether the request left the device,
//   or the server failed): the money may have moved, so what it changes is
//   read afresh from the server before another try;
// - refused: the gateway answered no, or the request was never sent (the
//   device offline, a request that could not be made); nothing moved.
class PaymentOutcomeRule {
public:
    enum class Outcome { accepted, acceptedUnreadable, unknown, refused };

    // The codes of the failure of a request the gateway accepted but whose
    // answer could not be read (category error_PARSER, the answer's status):
    // a payment, and an order placed from the cart.
    static constexpr const char* acceptedWithoutConfirmation = "PAYMENT_ACCEPTED_CONFIRMATION_UNAVAILABLE";
    static constexpr const char* orderPlacedWithoutConfirmation = "ORDER_PLACED_CONFIRMATION_UNAVAILABLE";

    // What a failure handed to a money road means; a missing error is refused.
    static Outcome ofFailure(const std::shared_ptr<veltro::ErrorEntity>& error);
    // The failure a road reports for an accepted answer that does not read.
    static std::shared_ptr<veltro::ErrorEntity> acceptedUnreadable(long long status);
};

} // namespace rizirara
