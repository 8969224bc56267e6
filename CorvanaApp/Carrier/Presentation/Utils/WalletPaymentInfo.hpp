#pragma once

#include "Rizirara/Domain/Payment/Entities/ApplePayInfo.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentNetwork.hpp"

#include <optional>
#include <string>

namespace platform {
struct Payment;
}

namespace veltro {

// What the gateway is sent of a payment the wallet authorised.
class WalletPaymentInfo {
public:
    static constexpr const char* kNoDisplayName = "No display name available.";

    // The card network the wallet names, whatever its capitals ("visa",
    // "QuicPay"); none for a network the gateway does not take.
    static std::optional<rizirara::PaymentNetwork> network(const std::string& walletName);
    // The token as the gateway's wallet info: its data (which must be UTF-8
    // text), transaction id, the card's kind, display name (or a fixed text
    // when it has none) and network. None when the token cannot be sent: the
    // authorisation then fails and nothing is posted.
    static std::optional<rizirara::ApplePayInfo> read(const platform::Payment& payment);
};

} // namespace veltro
