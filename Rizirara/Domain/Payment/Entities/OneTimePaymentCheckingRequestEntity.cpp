/*
 * Builds the body of a bill payment from a bank account: the base request writes the amount part,
 * and this class adds the kind and the two bank numbers to that same object.
 */
#include "Rizirara/Domain/Payment/Entities/OneTimePaymentCheckingRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

// The account number comes before the routing number here, the reverse of the members and the
// body. Both are plain strings, so swapped arguments would compile unnoticed.
OneTimePaymentCheckingRequestEntity::OneTimePaymentCheckingRequestEntity(double amount, PaymentType type,
                                                                         std::string accountNumber,
                                                                         std::string routingNumber)
    : BasePaymentRequestEntity(amount),
      type(type),
      routingNumber(std::move(routingNumber)),
      accountNumber(std::move(accountNumber)) {}

nlohmann::json OneTimePaymentCheckingRequestEntity::encode() const {
    veltro::KeyedEncodingContainer container(BasePaymentRequestEntity::encode());
    container.encode("type", type);
    container.encode("routingNumber", routingNumber);
    container.encode("number", accountNumber);
    return container.json();
}

} // namespace rizirara
