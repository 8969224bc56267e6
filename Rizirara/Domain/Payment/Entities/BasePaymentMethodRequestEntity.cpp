/*
 * Encodes the key shared by the payment-method bodies; type is not const, so the value held when
 * encode runs is the one written.
 */
#include "Rizirara/Domain/Payment/Entities/BasePaymentMethodRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

BasePaymentMethodRequestEntity::BasePaymentMethodRequestEntity(PaymentType type) : type(type) {}

nlohmann::json BasePaymentMethodRequestEntity::encode() const {
    veltro::KeyedEncodingContainer container;
    container.encode("type", type);
    return container.json();
}

} // namespace rizirara
