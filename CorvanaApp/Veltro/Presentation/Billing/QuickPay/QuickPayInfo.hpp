#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace rizirara {
class FinancialStatus;
class PaymentMethodEntity;
} // namespace rizirara

namespace veltro {

// What the quick-pay pop-up shows: the balance (its total due is the amount),
// the account's stored methods (not shown) and the method the payment would use.
class QuickPayInfo {
public:
    QuickPayInfo(std::shared_ptr<rizirara::FinancialStatus> financialStatus,
                 std::optional<std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>> paymentMethods,
                 std::shared_ptr<rizirara::PaymentMethodEntity> selectedPaymentMethod);

    std::shared_ptr<rizirara::FinancialStatus> financialStatus;
    std::optional<std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>> paymentMethods;
    std::shared_ptr<rizirara::PaymentMethodEntity> selectedPaymentMethod;
};

} // namespace veltro
