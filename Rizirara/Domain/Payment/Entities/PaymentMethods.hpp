#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "Platform/PassKit/PKPaymentNetwork.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The brand of a card or the kind of a bank account as the servers name it.
// Codes match exactly; "other" is the only lower-case one.
enum class PaymentMethods {
    ApplePay,
    discover,
    masterCard,
    amex,
    visa,
    savings,
    diners,
    checking,
    other,
};

// The wallet network of a card brand; nothing for the other methods (Diners
// included).
std::optional<platform::PKPaymentNetwork> paymentNetwork(PaymentMethods method);

// The method whose code equals the text once upper-cased (full Unicode,
// whatever the device language): "visa" and "Visa" give visa. "other" is
// upper-cased to "OTHER" and so never matches.
std::optional<PaymentMethods> paymentMethodsFromUppercased(std::string_view text);

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::PaymentMethods> {
    using E = rizirara::PaymentMethods;
    static constexpr std::array<std::pair<E, std::string_view>, 9> table{{
        {E::ApplePay, "APPLEPAY"},
        {E::discover, "DISCOVER"},
        {E::masterCard, "MASTERCARD"},
        {E::amex, "AMEX"},
        {E::visa, "VISA"},
        {E::savings, "SAVINGS"},
        {E::diners, "DINERS"},
        {E::checking, "CHECKING"},
        {E::other, "other"},
    }};
};
} // namespace veltro
