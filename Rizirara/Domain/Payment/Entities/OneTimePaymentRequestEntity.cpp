/*
 * Builds the body of a bill payment made with a card. The base request encodes its part first, and
 * the card's details are added to that object; the values are written as they were given, with no
 * check or reformatting here.
 */
#include "Rizirara/Domain/Payment/Entities/OneTimePaymentRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

// The security code comes before the expiry date here but after it in the members. Both are
// strings, so the compiler does not catch a swap.
OneTimePaymentRequestEntity::OneTimePaymentRequestEntity(double amount, PaymentType type, std::string number,
                                                         std::string securityCode, std::string expDate,
                                                         std::optional<std::string> name, std::string zip,
                                                         bool isCardAOOwned)
    : BasePaymentRequestEntity(amount),
      type(type),
      number(std::move(number)),
      expDate(std::move(expDate)),
      securityCode(std::move(securityCode)),
      name(std::move(name)),
      zip(std::move(zip)),
      isCardAOOwned(isCardAOOwned) {}

nlohmann::json OneTimePaymentRequestEntity::encode() const {
    veltro::KeyedEncodingContainer container(BasePaymentRequestEntity::encode());
    container.encode("type", type);
    container.encode("number", number);
    container.encode("expDate", expDate);
    container.encode("securityCode", securityCode);
    // The name is the one optional member of this body.
    container.encodeIfPresent("name", name);
    container.encode("zip", zip);
    container.encode("isCardAOOwned", isCardAOOwned);
    return container.json();
}

} // namespace rizirara
