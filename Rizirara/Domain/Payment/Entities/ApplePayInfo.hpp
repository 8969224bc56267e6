#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace rizirara {

// One wallet authorisation: the card's display name and kind, the payment
// token's data (sent as one text) and transaction id, and the card network.
struct ApplePayInfo {
    ApplePayInfo(std::string displayName, std::string paymentType, std::string paymentData,
                 std::string transactionIdentifier, std::string paymentNetwork);

    nlohmann::json encode() const;

    const std::string displayName;
    const std::string paymentType;
    const std::string paymentData;
    const std::string transactionIdentifier;
    const std::string paymentNetwork;
};

} // namespace rizirara
