/*
 * Takes over the three loaded values and derives the automatic-payment method and two flags from
 * the stored methods.
 */
#include "Rizirara/Domain/BillingSummary/BillingCardViewModel.hpp"

#include <utility>

namespace rizirara {

BillingCardViewModel::BillingCardViewModel(std::shared_ptr<FinancialStatus> financialStatus,
                                           std::vector<std::shared_ptr<FuturePayment>> futurePayments,
                                           std::vector<std::shared_ptr<PaymentMethodEntity>> paymentMethods)
    : financialStatus(std::move(financialStatus)),
      futurePayments(std::move(futurePayments)),
      paymentMethods(std::move(paymentMethods)) {
    // The parameter of the same name has already been moved from, so this-> is needed here and
    // below to read the member.
    for (const auto& method : this->paymentMethods) {
        if (method && method->isAutopay.value_or(false)) {
            autoPayMethod = method;
            break;
        }
    }
    // Null entries count here although the loop skips them: a list holding one null gives true
    // here and false for hasAutoPayMethod.
    hasPaymentMethods = !this->paymentMethods.empty();
    hasAutoPayMethod = autoPayMethod != nullptr;
}

} // namespace rizirara
