#pragma once

#include <memory>

#include "Rizirara/Domain/Payment/Entities/PaymentEntity.hpp"

namespace rizirara {

// The view model of a payment result; it keeps nothing of the result.
// Offered by the framework with PaymentLineItem, but nothing in the program
// makes or reads either: the payment screens build their rows from view
// models of their own (ReviewPaymentViewModel and the confirmation's).
class PaymentViewModel {
public:
    explicit PaymentViewModel(const std::shared_ptr<PaymentEntity>& paymentEntity);
    virtual ~PaymentViewModel() = default;
};

} // namespace rizirara
