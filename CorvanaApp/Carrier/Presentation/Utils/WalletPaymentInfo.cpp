#include "CorvanaApp/Carrier/Presentation/Utils/WalletPaymentInfo.hpp"

#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Platform/Text/Unicode.hpp"
#include "Rizirara/Domain/Payment/ApplePayPaymentType.hpp"

#include <algorithm>
#include <cctype>

namespace veltro {

std::optional<rizirara::PaymentNetwork> WalletPaymentInfo::network(const std::string& walletName) {
    const auto sameLetters = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
               });
    };
    for (const auto& [value, raw] : veltro::RawValues<rizirara::PaymentNetwork>::table) {
        if (sameLetters(raw, walletName)) return value;
    }
    return std::nullopt;
}

std::optional<rizirara::ApplePayInfo> WalletPaymentInfo::read(const platform::Payment& payment) {
    const auto& token = payment.token;
    const auto card = network(token.paymentMethod.network);
    if (!card || !platform::Unicode::isValidUTF8(token.paymentData)) return std::nullopt;
    return rizirara::ApplePayInfo(
        token.paymentMethod.displayName.empty() ? kNoDisplayName : token.paymentMethod.displayName,
        std::string(rizirara::applePayPaymentTypeText(static_cast<long>(token.paymentMethod.type))), token.paymentData,
        token.transactionIdentifier, std::string(rawValue(*card)));
}

} // namespace veltro
