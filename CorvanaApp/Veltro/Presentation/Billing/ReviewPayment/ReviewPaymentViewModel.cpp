/*
 * Turns a payment kind into its text and back by scanning one shared table, so the two directions
 * cannot disagree; a kind without a row gives an empty text.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewModel.hpp"

#include <array>
#include <utility>

namespace veltro {

namespace {
// The array has a fixed size: a new kind needs its own row and a larger count.
constexpr std::array<std::pair<ReviewPaymentViewModel::PaymentType, const char*>, 2> kReviewPaymentTypeNames{{
    {ReviewPaymentViewModel::PaymentType::makePayment, "makePayment"},
    {ReviewPaymentViewModel::PaymentType::buyout, "buyout"},
}};
} // namespace

std::string ReviewPaymentViewModel::rawValue(PaymentType type) {
    for (const auto& [value, name] : kReviewPaymentTypeNames) {
        if (value == type) return name;
    }
    return "";
}

std::optional<ReviewPaymentViewModel::PaymentType> ReviewPaymentViewModel::paymentType(const std::string& raw) {
    for (const auto& [value, name] : kReviewPaymentTypeNames) {
        if (raw == name) return value;
    }
    return std::nullopt;
}

} // namespace veltro
