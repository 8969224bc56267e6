/*
 * Answers whether a wallet can pay on given card networks and builds payment requests. The static
 * methods share one wallet, created from the platform's state on first use and changed afterwards
 * only by the two setters. Platform network values are turned into names first, and all matching
 * is done on those names.
 */
#include "VeltroUICommon/Style/ApplePayManager.hpp"

#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace veltroui {

namespace {
// Networks are stored by name, such as "Visa". The merchant stays empty until
// setMerchantIdentifier is called.
struct Wallet {
    std::set<std::string> networks;
    std::string merchant;
};
// The names under which the wallet knows the card networks.
constexpr std::array<std::pair<platform::PKPaymentNetwork, std::string_view>, 4> kWalletNetworkNames{{
    {platform::PKPaymentNetwork::amex, "AmEx"},
    {platform::PKPaymentNetwork::discover, "Discover"},
    {platform::PKPaymentNetwork::masterCard, "MasterCard"},
    {platform::PKPaymentNetwork::visa, "Visa"},
}};
// The device's wallet as the platform has it set up, until a merchant's code sets its own.
Wallet deviceWallet() {
    Wallet w;
    // When the platform cannot pay, the wallet starts with no networks, so canMakePayments is
    // false until setWalletNetworks fills it.
    if (!platform::PaymentAuthorizationViewController::canMakePayments()) return w;
    for (const auto& name :
         ApplePayManager::walletNetworkNames(platform::PaymentAuthorizationViewController::walletNetworks())) {
        w.networks.insert(name);
    }
    return w;
}
Wallet& wallet() {
    // Initialised once, on the first call; networks the platform gains later are not picked up.
    static Wallet w = deviceWallet();
    return w;
}
} // namespace

std::vector<std::string> ApplePayManager::walletNetworkNames(const std::vector<platform::PKPaymentNetwork>& networks) {
    std::vector<std::string> names;
    for (auto network : networks) {
        // A network outside the table is dropped, so the result can be shorter than the input.
        for (const auto& [known, name] : kWalletNetworkNames) {
            if (known == network) names.emplace_back(name);
        }
    }
    return names;
}

bool ApplePayManager::canMakePayments(const std::vector<platform::PKPaymentNetwork>& networks) {
    return canMakePayments(walletNetworkNames(networks));
}

bool ApplePayManager::canMakePayments(const std::vector<std::string>& networks) {
    for (const auto& network : networks) {
        // Names must match exactly: "Visa" is found, "visa" is not. One match is enough, and an
        // empty list gives false.
        if (wallet().networks.contains(network)) return true;
    }
    return false;
}

ApplePayManager::PaymentRequest ApplePayManager::paymentRequest(const std::vector<std::string>& networks) {
    PaymentRequest request;
    request.merchantIdentifier = wallet().merchant;
    // The networks are copied as given, without comparing them to the wallet; canMakePayments is
    // the separate check for that.
    request.supportedNetworks = networks;
    return request;
}

void ApplePayManager::setWalletNetworks(std::set<std::string> networks) { wallet().networks = std::move(networks); }
void ApplePayManager::setMerchantIdentifier(std::string identifier) { wallet().merchant = std::move(identifier); }

} // namespace veltroui
