#pragma once

#include <string>

namespace veltro {

// Hears about payment methods the add-method screen saved to the wallet. The
// requirements are optional: each does nothing unless the listener overrides it.
class AddPaymentDelegate {
public:
    virtual ~AddPaymentDelegate() = default;
    // The id of a payment method just saved to the wallet.
    virtual void payment(const std::string& id) { (void)id; }
};

} // namespace veltro
