#pragma once

#include <memory>

namespace rizirara {
class AddressEntity;
}

namespace veltro {

// The screen that opened the address form: it hears of the address the
// person saved while the form is still shown, then the form closes.
class SalesAddressDelegate {
public:
    virtual ~SalesAddressDelegate() = default;
    virtual void savedAddress(const std::shared_ptr<rizirara::AddressEntity>& address) = 0;
};

} // namespace veltro
