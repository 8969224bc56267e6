#include "CorvanaApp/Carrier/Presentation/Utils/WalletPaymentInfo.hpp"

#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Platform/Text/Unicode.hpp"
#include "Rizirara/Domain/Payment/ApplePayPaymentType.hpp"

namespace veltro {

std::optional<rizirara::PaymentNetwork> WalletPaymentInfo::network(const std::string& walletName) {
    return rizirara::paymentNetworkNamed(walletName);
}

std::optional<rizirara::ApplePayInfo> WalletPaymentInfo::read(const platform::Payment& payment) {
    const auto& token = payment.token;
    const auto card = network(token.paymentMethod.network);
    if (!card || !platform::Unicode::isValidUTF8(token.paymentData)) return std::nullopt;
    // This desktop's wallet gives the card's name as text, never as no name
    // at all: an empty name is the one way it says it has none.
    return rizirara::ApplePayInfo(
        token.paymentMethod.displayName.empty() ? kNoDisplayName : token.paymentMethod.displayName,
        std::string(rizirara::applePayPaymentTypeText(static_cast<long>(token.paymentMethod.type))), token.paymentData,
        token.transactionIdentifier, std::string(rawValue(*card)));
}

} // namespace veltro
