#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Payment/Entities/FuturePayment.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"

namespace rizirara {

// What the bill card shows: the financial status, the future payments and
// the stored methods, with the automatic-payment method picked out. The
// derived members are set once, at construction.
class BillingCardViewModel {
public:
    BillingCardViewModel(std::shared_ptr<FinancialStatus> financialStatus,
                         std::vector<std::shared_ptr<FuturePayment>> futurePayments,
                         std::vector<std::shared_ptr<PaymentMethodEntity>> paymentMethods);

    std::shared_ptr<FinancialStatus> financialStatus;
    std::vector<std::shared_ptr<FuturePayment>> futurePayments;
    std::vector<std::shared_ptr<PaymentMethodEntity>> paymentMethods;
    // The first method that pays automatically (an absent flag does not).
    std::shared_ptr<PaymentMethodEntity> autoPayMethod;
    std::optional<bool> hasPaymentMethods;
    std::optional<bool> hasAutoPayMethod;
};

} // namespace rizirara
