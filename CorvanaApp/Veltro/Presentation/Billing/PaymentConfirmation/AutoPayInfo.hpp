#pragma once

#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

// An enrolment in automatic payment, as its confirmation shows it: the
// method automatic payment now uses and the bill that tells the day of the
// next automatic payment (AutomaticPaymentDay).
struct AutoPayInfo {
    std::shared_ptr<rizirara::FinancialStatus> financialStatus;
    std::optional<std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>> paymentMethods;
    std::shared_ptr<rizirara::PaymentMethodEntity> selectedPaymentMethod;
    std::optional<float> availableMacDiscount;

    // For the debug log: ids, counts and dates only, never a number.
    std::string description() const;
};

} // namespace veltro
