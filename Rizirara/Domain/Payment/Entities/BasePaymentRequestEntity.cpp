/*
 * Encodes the key shared by the bill-payment bodies, into a new container per call, so repeated
 * calls do not pile up keys.
 */
#include "Rizirara/Domain/Payment/Entities/BasePaymentRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

BasePaymentRequestEntity::BasePaymentRequestEntity(double amount) : amount(amount) {}

nlohmann::json BasePaymentRequestEntity::encode() const {
    veltro::KeyedEncodingContainer container;
    container.encode("amount", amount);
    return container.json();
}

} // namespace rizirara
