#pragma once

namespace veltro {

// Hears that the cart's add-card step posted a new card as the cart's payment.
class SalesAddPaymentDelegate {
public:
    virtual ~SalesAddPaymentDelegate() = default;
    virtual void addedPayment() = 0;
};

} // namespace veltro
