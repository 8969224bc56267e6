#pragma once

#include <memory>

namespace rizirara {
class AddressEntity;
}

namespace veltro {

// Hears the address saved on the edit-address form.
class SalesAddressDelegate {
public:
    virtual ~SalesAddressDelegate() = default;
    virtual void savedAddress(const std::shared_ptr<rizirara::AddressEntity>& address) = 0;
};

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
