/*
 * Moves the three by-value arguments into the public members without checking them: null pointers
 * are stored as given, and an absent method list stays distinct from an empty one.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/QuickPay/QuickPayInfo.hpp"

#include <utility>

namespace veltro {

QuickPayInfo::QuickPayInfo(std::shared_ptr<rizirara::FinancialStatus> financialStatus,
                           std::optional<std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>> paymentMethods,
                           std::shared_ptr<rizirara::PaymentMethodEntity> selectedPaymentMethod)
    : financialStatus(std::move(financialStatus)),
      paymentMethods(std::move(paymentMethods)),
      selectedPaymentMethod(std::move(selectedPaymentMethod)) {}

} // namespace veltro
