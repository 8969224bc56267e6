#pragma once

#include <memory>

namespace veltro {

class SalesAddPaymentDelegate;

// What the add-card screen is handed by its opener (it is opened by its
// storyboard name): who hears that the new card became the order's payment.
class SalesAddCardInputs {
public:
    virtual ~SalesAddCardInputs() = default;
    // Held weakly.
    virtual void setAddPaymentDelegate(const std::shared_ptr<SalesAddPaymentDelegate>& delegate) = 0;
};

} // namespace veltro
