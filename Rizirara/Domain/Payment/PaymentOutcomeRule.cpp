#include "Rizirara/Domain/Payment/PaymentOutcomeRule.hpp"

#include <string>

#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace rizirara {

using veltro::ErrorConstants;

PaymentOutcomeRule::Outcome PaymentOutcomeRule::ofFailure(const std::shared_ptr<veltro::ErrorEntity>& error) {
    if (!error) return Outcome::refused;
    if (error->code && *error->code == acceptedWithoutConfirmation) return Outcome::acceptedUnreadable;
    // No connection at all means nothing left the device; a time-out, a
    // transport failure after sending or a server failure may have reached
    // the gateway.
    if (error->errorConstant == ErrorConstants::error_NETWORK_TIMEOUT ||
        error->errorConstant == ErrorConstants::error_SYSTEM) {
        return Outcome::unknown;
    }
    return Outcome::refused;
}

std::shared_ptr<veltro::ErrorEntity> PaymentOutcomeRule::acceptedUnreadable(long long status) {
    return std::make_shared<veltro::ErrorEntity>(ErrorConstants::error_PARSER,
                                                 std::string(acceptedWithoutConfirmation),
                                                 std::string("The payment was accepted; its confirmation is not available."),
                                                 status);
}

} // namespace rizirara
