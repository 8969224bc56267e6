#include "Rizirara/Domain/Payment/PaymentOutcomeRule.hpp"

#include <string>

#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace rizirara {

using veltro::ErrorConstants;

PaymentOutcomeRule::Outcome PaymentOutcomeRule::ofFailure(const std::shared_ptr<veltro::ErrorEntity>& error) {
    if (!error) return Outcome::refused;
    if (error->code && (*error->code == acceptedWithoutConfirmation || *error->code == orderPlacedWithoutConfirmation)) {
        return Outcome::acceptedUnreadable;
    }
    switch (error->errorConstant) {
    case ErrorConstants::error_NETWORK_TIMEOUT:
    case ErrorConstants::error_SYSTEM:
        // The transport reports every failure of its own as error_SYSTEM,
        // whether the host was never reached or the exchange broke after the
        // request went out: it cannot tell the two apart, so neither proves
        // that nothing moved. A server failure (5xx, 404) and a time-out may
        // have reached the gateway as well.
        return Outcome::unknown;
    default:
        // Nothing was sent (the device offline, a request that could not be
        // made) or the gateway answered with a refusal.
        return Outcome::refused;
    }
}

std::shared_ptr<veltro::ErrorEntity> PaymentOutcomeRule::acceptedUnreadable(long long status) {
    return std::make_shared<veltro::ErrorEntity>(ErrorConstants::error_PARSER,
                                                 std::string(acceptedWithoutConfirmation),
                                                 std::string("The payment was accepted; its confirmation is not available."),
                                                 status);
}

} // namespace rizirara
