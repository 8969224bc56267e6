#pragma once

#include <memory>

namespace rizirara {
class AddressValidationEntity;
class BillingAddressEntity;
}

namespace veltro {

// How the address screens read the server's check of an address.
class AddressCheck {
public:
    // The first suggestion when the server is confident of it (confidence 1
    // or more); nothing when it is not or there is no suggestion at all, which
    // is an address the server cannot confirm.
    static std::shared_ptr<rizirara::BillingAddressEntity> confirmed(
        const std::shared_ptr<rizirara::AddressValidationEntity>& validation);
};

} // namespace veltro
