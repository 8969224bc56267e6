/*
 * Builds the body of a bill payment that refers to a stored method by its id, on top of the JSON
 * the base payment entity makes from the amount.
 */
#include "Rizirara/Domain/Payment/Entities/WalletPaymentRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

WalletPaymentRequestEntity::WalletPaymentRequestEntity(double amount, std::string paymentMethodId,
                                                       std::optional<bool> isCardAOOwned,
                                                       std::optional<std::string> expDate)
    : BasePaymentRequestEntity(amount),
      paymentMethodId(std::move(paymentMethodId)),
      isCardAOOwned(isCardAOOwned),
      expDate(std::move(expDate)) {}

nlohmann::json WalletPaymentRequestEntity::encode() const {
    veltro::KeyedEncodingContainer container(BasePaymentRequestEntity::encode());
    container.encode("paymentMethodId", paymentMethodId);
    // These two are optional extras, whereas paymentMethodId is written each time, even when it is
    // an empty string.
    container.encodeIfPresent("isCardAOOwned", isCardAOOwned);
    container.encodeIfPresent("expDate", expDate);
    return container.json();
}

} // namespace rizirara
