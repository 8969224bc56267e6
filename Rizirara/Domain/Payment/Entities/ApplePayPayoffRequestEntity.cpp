/*
 * Encodes a wallet payoff, with the sequence number, amount and type at the top level and the
 * wallet details under a key of their own.
 */
#include "Rizirara/Domain/Payment/Entities/ApplePayPayoffRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

// The strings are moved in, but applePayInfo is in effect copied, because its members are const.
ApplePayPayoffRequestEntity::ApplePayPayoffRequestEntity(std::string sequenceNumber, double amount, std::string type,
                                                         ApplePayInfo applePayInfo)
    : sequenceNumber(std::move(sequenceNumber)),
      amount(amount),
      type(std::move(type)),
      applePayInfo(std::move(applePayInfo)) {}

nlohmann::json ApplePayPayoffRequestEntity::encode() const {
    veltro::KeyedEncodingContainer container;
    container.encode("sequenceNumber", sequenceNumber);
    container.encode("amount", amount);
    container.encode("type", type);
    container.encode("applePayInfo", applePayInfo);
    return container.json();
}

} // namespace rizirara
