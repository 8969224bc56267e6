/*
 * Builds the body for changing a stored card by starting from the base entity's JSON and adding
 * the card fields to it. The nickname is the one optional field here; the others are written on
 * each encode.
 */
#include "Rizirara/Domain/Payment/Entities/UpdateCreditPaymentMethodEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

// The two trailing flags are both bool, so swapping them at a call still compiles; keep isPrimary
// before isCardAOOwned.
UpdateCreditPaymentMethodEntity::UpdateCreditPaymentMethodEntity(PaymentType type, std::string expDate,
                                                                 std::optional<std::string> nickname, std::string zip,
                                                                 bool isPrimary, bool isCardAOOwned)
    : BasePaymentMethodRequestEntity(type),
      expDate(std::move(expDate)),
      nickname(std::move(nickname)),
      zip(std::move(zip)),
      isPrimary(isPrimary),
      isCardAOOwned(isCardAOOwned) {}

nlohmann::json UpdateCreditPaymentMethodEntity::encode() const {
    veltro::KeyedEncodingContainer container(BasePaymentMethodRequestEntity::encode());
    // The order of these calls does not matter to the result, since nlohmann::json keeps object
    // keys sorted.
    container.encode("expDate", expDate);
    container.encodeIfPresent("nickname", nickname);
    container.encode("isPrimary", isPrimary);
    container.encode("zip", zip);
    container.encode("isCardAOOwned", isCardAOOwned);
    return container.json();
}

} // namespace rizirara
