#pragma once

#include <memory>

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressDelegate.hpp"

namespace rizirara {
class AddressEntity;
}

namespace veltro {

// What the edit-address form ("SalesAddress", opened by name) is handed: the
// address it starts from (none for an empty form) and who hears the saved one.
class SalesAddressInputs {
public:
    virtual ~SalesAddressInputs() = default;
    virtual void setAddressToChange(std::shared_ptr<rizirara::AddressEntity> address) = 0;
    // Held weakly.
    virtual void setAddressDelegate(const std::shared_ptr<SalesAddressDelegate>& delegate) = 0;
};

} // namespace veltro
