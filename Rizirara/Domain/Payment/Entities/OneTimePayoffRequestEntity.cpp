/*
 * Builds the body of a payoff made with a card. The base payoff request holds the amount and
 * sequence number and starts the JSON object, to which the card's details are added. The brand and
 * the ownership answer are optional, while the name is required, the other way round from the
 * one-time bill payment.
 */
#include "Rizirara/Domain/Payment/Entities/OneTimePayoffRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

// The string arguments run number, security code, expiry date, whereas the members put the expiry
// date before the security code; callers must follow the order given here.
OneTimePayoffRequestEntity::OneTimePayoffRequestEntity(double amount, std::string sequenceNumber, PaymentType type,
                                                       std::string number, std::string securityCode,
                                                       std::string expDate,
                                                       std::optional<PaymentMethods> creditCardType, std::string name,
                                                       std::string zip, std::optional<bool> isCardAOOwned)
    : BasePayoffRequestEntity(amount, std::move(sequenceNumber)),
      type(type),
      creditCardType(creditCardType),
      number(std::move(number)),
      expDate(std::move(expDate)),
      securityCode(std::move(securityCode)),
      name(std::move(name)),
      zip(std::move(zip)),
      isCardAOOwned(isCardAOOwned) {}

nlohmann::json OneTimePayoffRequestEntity::encode() const {
    veltro::KeyedEncodingContainer container(BasePayoffRequestEntity::encode());
    container.encode("type", type);
    container.encodeIfPresent("creditCardType", creditCardType);
    container.encode("number", number);
    container.encode("expDate", expDate);
    container.encode("securityCode", securityCode);
    container.encode("name", name);
    // An unanswered ownership question is kept apart from an answer of false, which is still
    // encoded.
    container.encodeIfPresent("isCardAOOwned", isCardAOOwned);
    container.encode("zip", zip);
    return container.json();
}

} // namespace rizirara
