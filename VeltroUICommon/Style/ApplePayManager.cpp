#include "VeltroUICommon/Style/ApplePayManager.hpp"

namespace veltroui {

namespace {
struct Wallet {
    std::set<std::string> networks;
    std::string merchant;
};
Wallet& wallet() {
    static Wallet w;
    return w;
}
} // namespace

bool ApplePayManager::canMakePayments(const std::vector<std::string>& networks) {
    for (const auto& network : networks) {
        if (wallet().networks.contains(network)) return true;
    }
    return false;
}

ApplePayManager::PaymentRequest ApplePayManager::paymentRequest(const std::vector<std::string>& networks) {
    PaymentRequest request;
    request.merchantIdentifier = wallet().merchant;
    request.supportedNetworks = networks;
    return request;
}

void ApplePayManager::setWalletNetworks(std::set<std::string> networks) { wallet().networks = std::move(networks); }
void ApplePayManager::setMerchantIdentifier(std::string identifier) { wallet().merchant = std::move(identifier); }

} // namespace veltroui
