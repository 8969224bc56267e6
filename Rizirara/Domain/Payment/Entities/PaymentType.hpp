#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The kind of a payment instrument, written and read as its code (exact
// match). The last four only appear in the payment history.
enum class PaymentType {
    CreditCard,
    DebitCard,
    Checking,
    Savings,
    ApplePay,
    Cash,
    MoneyOrder,
    WireTransfer,
    Check,
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::PaymentType> {
    using E = rizirara::PaymentType;
    static constexpr std::array<std::pair<E, std::string_view>, 9> table{{
        {E::CreditCard, "CREDIT_CARD"},
        {E::DebitCard, "DEBIT_CARD"},
        {E::Checking, "CHECKING_ACCOUNT"},
        {E::Savings, "SAVINGS_ACCOUNT"},
        {E::ApplePay, "APPLE_PAY"},
        {E::Cash, "CASH"},
        {E::MoneyOrder, "MONEY_ORDER"},
        {E::WireTransfer, "WIRE_TRANSFER"},
        {E::Check, "CHECK"},
    }};
};
} // namespace veltro
