#include "Rizirara/Domain/Payment/Entities/PaymentMethodCheckingRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

PaymentMethodCheckingRequestEntity::PaymentMethodCheckingRequestEntity(PaymentType type, std::string routingNumber,
                                                                       std::string accountNumber,
                                                                       std::optional<std::string> nickname,
                                                                       bool isAutopay, bool isPrimary)
    : BasePaymentMethodRequestEntity(type),
      routingNumber(std::move(routingNumber)),
      accountNumber(std::move(accountNumber)),
      nickname(std::move(nickname)),
      isAutopay(isAutopay),
      isPrimary(isPrimary) {}

nlohmann::json PaymentMethodCheckingRequestEntity::encode() const {
    veltro::KeyedEncodingContainer container(BasePaymentMethodRequestEntity::encode());
    container.encode("routingNumber", routingNumber);
    container.encode("number", accountNumber);
    container.encodeIfPresent("nickname", nickname);
    container.encode("isAutopay", isAutopay);
    container.encode("isPrimary", isPrimary);
    return container.json();
}

} // namespace rizirara
