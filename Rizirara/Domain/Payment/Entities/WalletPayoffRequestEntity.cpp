/*
 * Builds the body of a payoff that refers to a stored method by its id, on top of what the base
 * payoff entity encodes.
 */
#include "Rizirara/Domain/Payment/Entities/WalletPayoffRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

// sequenceNumber and paymentMethodId are neighbouring strings, so a swapped call still compiles.
// The first goes to the base, the second stays here.
WalletPayoffRequestEntity::WalletPayoffRequestEntity(double amount, std::string sequenceNumber,
                                                     std::string paymentMethodId, std::optional<bool> isCardAOOwned)
    : BasePayoffRequestEntity(amount, std::move(sequenceNumber)),
      paymentMethodId(std::move(paymentMethodId)),
      isCardAOOwned(isCardAOOwned) {}

nlohmann::json WalletPayoffRequestEntity::encode() const {
    veltro::KeyedEncodingContainer container(BasePayoffRequestEntity::encode());
    container.encode("paymentMethodId", paymentMethodId);
    container.encodeIfPresent("isCardAOOwned", isCardAOOwned);
    return container.json();
}

} // namespace rizirara
