/*
 * Encodes a wallet bill payment. It derives from BaseEntity directly, not from
 * BasePaymentRequestEntity, so it writes the amount itself and a key added to that base will not
 * appear here.
 */
#include "Rizirara/Domain/Payment/Entities/ApplePayRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

ApplePayRequestEntity::ApplePayRequestEntity(double amount, std::string type, ApplePayInfo applePayInfo)
    : amount(amount), type(std::move(type)), applePayInfo(std::move(applePayInfo)) {}

nlohmann::json ApplePayRequestEntity::encode() const {
    veltro::KeyedEncodingContainer container;
    container.encode("amount", amount);
    container.encode("type", type);
    container.encode("applePayInfo", applePayInfo);
    return container.json();
}

} // namespace rizirara
