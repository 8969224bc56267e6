#pragma once

#include <array>
#include <string_view>

namespace rizirara {

// The kind of card that paid in the wallet, by the wallet's raw kind value
// (unknown, debit, credit, prepaid, store).
inline constexpr std::array<std::string_view, 5> ApplePayPaymentType{"UNKNOWN", "DEBIT", "CREDIT", "PREPAID", "STORE"};

// The text of a raw kind value; "UNKNOWN" for a value outside the table (a
// kind the wallet adds later would otherwise index past it).
constexpr std::string_view applePayPaymentTypeText(long rawValue) {
    if (rawValue < 0 || rawValue >= static_cast<long>(ApplePayPaymentType.size())) {
        return ApplePayPaymentType[0];
    }
    return ApplePayPaymentType[static_cast<std::size_t>(rawValue)];
}

} // namespace rizirara
