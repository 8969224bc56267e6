/*
 * Masks a number for display; with no digits found the dots are left out too, so an empty number
 * stays empty.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/PaymentMethodViewModel.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/PaymentAmountChecks.hpp"

namespace veltro {

std::string PaymentMethodViewModel::maskedNumber(const std::string& number) {
    const std::string last4 = PaymentAmountChecks::lastFourDigits(number);
    return last4.empty() ? std::string() : "\u2022\u2022\u2022\u2022" + last4;
}

} // namespace veltro
