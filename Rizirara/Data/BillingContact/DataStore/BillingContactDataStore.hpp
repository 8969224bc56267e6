/*
 * Interface for reading and changing an account's billing contact, checking an address and
 * changing a subscriber's contact.
 */
#pragma once

#include <memory>
#include <string>

#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The billing-contact requests; hands the raw answers on.
class BillingContactDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~BillingContactDataStore() = default;
    virtual void getBillingContact(const std::string& accountId, Success success, Failure failure) = 0;
    // In the network implementation a null record sends nothing and fails with an internal error;
    // validateAddress treats a null address the same way.
    virtual void putBillingContact(const std::string& accountId, std::shared_ptr<BillingContactEntity> billingContact,
                                   Success success, Failure failure) = 0;
    virtual void validateAddress(std::shared_ptr<BillingAddressEntity> address, Success success, Failure failure) = 0;
    // Takes a body that is already encoded. The network implementation sends it unchanged, and
    // even an empty string counts as a body.
    virtual void putSubscriberContact(const std::string& accountId, const std::string& postData, Success success,
                                      Failure failure) = 0;
};

} // namespace rizirara
