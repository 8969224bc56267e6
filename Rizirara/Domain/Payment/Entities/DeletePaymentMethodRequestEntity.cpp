/*
 * Builds the JSON body for deleting a stored method by letting the base request write its members
 * first and then adding the autopay flag to the same object.
 */
#include "Rizirara/Domain/Payment/Entities/DeletePaymentMethodRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

DeletePaymentMethodRequestEntity::DeletePaymentMethodRequestEntity(PaymentType type, bool isAutoPay)
    : BasePaymentMethodRequestEntity(type), isAutoPay(isAutoPay) {}

nlohmann::json DeletePaymentMethodRequestEntity::encode() const {
    veltro::KeyedEncodingContainer container(BasePaymentMethodRequestEntity::encode());
    // The key is spelled "isAutopay", with a lower-case p, unlike the member it is filled from.
    container.encode("isAutopay", isAutoPay);
    return container.json();
}

} // namespace rizirara
