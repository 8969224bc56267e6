#pragma once

#include <string>

namespace veltro {

// Hears which stored payment method the user picked.
class SelectPaymentDelegate {
public:
    virtual ~SelectPaymentDelegate() = default;
    virtual void selectedPayment(const std::string& id) = 0;
};

} // namespace veltro
