#pragma once

#include <memory>

#include "Rizirara/Domain/Payment/Entities/PaymentEntity.hpp"

namespace rizirara {

// The view model of a payment result; it keeps nothing of the result.
class PaymentViewModel {
public:
    explicit PaymentViewModel(const std::shared_ptr<PaymentEntity>& paymentEntity);
    virtual ~PaymentViewModel() = default;
};

} // namespace rizirara
