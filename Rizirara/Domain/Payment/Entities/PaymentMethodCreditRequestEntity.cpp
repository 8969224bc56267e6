#include "Rizirara/Domain/Payment/Entities/PaymentMethodCreditRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

PaymentMethodCreditRequestEntity::PaymentMethodCreditRequestEntity(PaymentType type, std::string number,
                                                                   std::string expDate, std::string name,
                                                                   std::optional<std::string> nickname, bool isAutopay,
                                                                   bool isPrimary, std::string zip,
                                                                   std::string securityCode, bool isCardAOOwned)
    : BasePaymentMethodRequestEntity(type),
      number(std::move(number)),
      expDate(std::move(expDate)),
      name(std::move(name)),
      nickname(std::move(nickname)),
      isAutopay(isAutopay),
      isPrimary(isPrimary),
      zip(std::move(zip)),
      securityCode(std::move(securityCode)),
      isCardAOOwned(isCardAOOwned) {}

nlohmann::json PaymentMethodCreditRequestEntity::encode() const {
    veltro::KeyedEncodingContainer container(BasePaymentMethodRequestEntity::encode());
    container.encode("number", number);
    container.encode("expDate", expDate);
    container.encode("name", name);
    container.encodeIfPresent("nickname", nickname);
    container.encode("isAutopay", isAutopay);
    container.encode("isPrimary", isPrimary);
    container.encode("zip", zip);
    container.encode("securityCode", securityCode);
    container.encode("isCardAOOwned", isCardAOOwned);
    return container.json();
}

} // namespace rizirara
