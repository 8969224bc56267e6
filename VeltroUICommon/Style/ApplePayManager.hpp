#pragma once

#include "Platform/PassKit/PKPaymentNetwork.hpp"

#include <set>
#include <string>
#include <vector>

namespace veltroui {

// Wallet payments on a desktop: which card networks the simulated wallet holds
// is a setting; a request lists the networks the screen allows.
class ApplePayManager {
public:
    struct PaymentRequest {
        std::string merchantIdentifier;
        std::string countryCode = "US";
        std::string currencyCode = "USD";
        std::vector<std::string> supportedNetworks;
    };

    // True when the wallet holds a card of one of the networks.
    static bool canMakePayments(const std::vector<std::string>& networks);
    static bool canMakePayments(const std::vector<platform::PKPaymentNetwork>& networks);
    // The names under which the wallet knows the networks, in the given order.
    static std::vector<std::string> walletNetworkNames(const std::vector<platform::PKPaymentNetwork>& networks);
    static PaymentRequest paymentRequest(const std::vector<std::string>& networks);
    static void setWalletNetworks(std::set<std::string> networks);
    static void setMerchantIdentifier(std::string identifier);
};

} // namespace veltroui
