#include "Rizirara/Domain/Payment/Entities/PaymentMethods.hpp"

#include <string>

#include "Platform/Text/Unicode.hpp"

namespace rizirara {

std::optional<platform::PKPaymentNetwork> paymentNetwork(PaymentMethods method) {
    switch (method) {
        case PaymentMethods::discover:
            return platform::PKPaymentNetwork::discover;
        case PaymentMethods::masterCard:
            return platform::PKPaymentNetwork::masterCard;
        case PaymentMethods::amex:
            return platform::PKPaymentNetwork::amex;
        case PaymentMethods::visa:
            return platform::PKPaymentNetwork::visa;
        default:
            return std::nullopt;
    }
}

std::optional<PaymentMethods> paymentMethodsFromUppercased(std::string_view text) {
    const std::string upper = platform::Unicode::uppercased(text);
    return veltro::fromRawValue<PaymentMethods>(std::string_view(upper));
}

} // namespace rizirara
