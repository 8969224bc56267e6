#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// A billing screen other screens open on the Billing tab; the raw value names
// the storyboard whose first screen it is, matched exactly (letter case included).
enum class BillingPage {
    ManagepaymentMethods,
    PaymentActivity,
    AddPaymentMethod,
};

template <>
struct RawValues<BillingPage> {
    static constexpr std::array<std::pair<BillingPage, std::string_view>, 3> table{{
        {BillingPage::ManagepaymentMethods, "ManagePayment"},
        {BillingPage::PaymentActivity, "PaymentActivity"},
        {BillingPage::AddPaymentMethod, "AddPaymentMethod"},
    }};
};

} // namespace veltro
