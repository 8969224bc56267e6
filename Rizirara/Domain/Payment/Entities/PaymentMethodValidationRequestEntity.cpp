#include "Rizirara/Domain/Payment/Entities/PaymentMethodValidationRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

PaymentMethodValidationRequestEntity::PaymentMethodValidationRequestEntity(PaymentType type, std::string number,
                                                                           std::optional<std::string> routingNumber,
                                                                           std::optional<std::string> expDate,
                                                                           std::optional<std::string> zip,
                                                                           std::optional<std::string> securityCode)
    : type(type),
      number(std::move(number)),
      routingNumber(std::move(routingNumber)),
      expDate(std::move(expDate)),
      zip(std::move(zip)),
      securityCode(std::move(securityCode)) {}

nlohmann::json PaymentMethodValidationRequestEntity::encode() const {
    veltro::KeyedEncodingContainer container;
    container.encode("type", type);
    container.encode("number", number);
    container.encodeIfPresent("routingNumber", routingNumber);
    container.encodeIfPresent("expDate", expDate);
    container.encodeIfPresent("zip", zip);
    container.encodeIfPresent("securityCode", securityCode);
    return container.json();
}

} // namespace rizirara
