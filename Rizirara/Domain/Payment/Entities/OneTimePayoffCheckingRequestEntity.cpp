/*
 * Builds the body of a payoff from a bank account. The base payoff request takes the amount and
 * sequence number and encodes them, then this class adds the kind and the two bank numbers to the
 * resulting object.
 */
#include "Rizirara/Domain/Payment/Entities/OneTimePayoffCheckingRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

// Three of the arguments are strings: sequence, account, then routing number. Their order matters,
// as a mix-up compiles.
OneTimePayoffCheckingRequestEntity::OneTimePayoffCheckingRequestEntity(double amount, std::string sequenceNumber,
                                                                       PaymentType type, std::string accountNumber,
                                                                       std::string routingNumber)
    : BasePayoffRequestEntity(amount, std::move(sequenceNumber)),
      type(type),
      routingNumber(std::move(routingNumber)),
      accountNumber(std::move(accountNumber)) {}

nlohmann::json OneTimePayoffCheckingRequestEntity::encode() const {
    veltro::KeyedEncodingContainer container(BasePayoffRequestEntity::encode());
    container.encode("type", type);
    container.encode("routingNumber", routingNumber);
    container.encode("number", accountNumber);
    return container.json();
}

} // namespace rizirara
