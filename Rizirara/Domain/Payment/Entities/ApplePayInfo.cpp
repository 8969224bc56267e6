/*
 * Holds the details of one wallet authorisation and encodes them as a flat JSON object of five
 * texts, for nesting in a payment or payoff body.
 */
#include "Rizirara/Domain/Payment/Entities/ApplePayInfo.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

// The arguments are moved into const members, which cannot be moved from again: moving a whole
// ApplePayInfo later copies its strings, so the source keeps its values.
ApplePayInfo::ApplePayInfo(std::string displayName, std::string paymentType, std::string paymentData,
                           std::string transactionIdentifier, std::string paymentNetwork)
    : displayName(std::move(displayName)),
      paymentType(std::move(paymentType)),
      paymentData(std::move(paymentData)),
      transactionIdentifier(std::move(transactionIdentifier)),
      paymentNetwork(std::move(paymentNetwork)) {}

nlohmann::json ApplePayInfo::encode() const {
    veltro::KeyedEncodingContainer container;
    container.encode("displayName", displayName);
    container.encode("paymentType", paymentType);
    container.encode("paymentData", paymentData);
    container.encode("transactionIdentifier", transactionIdentifier);
    container.encode("paymentNetwork", paymentNetwork);
    return container.json();
}

} // namespace rizirara
