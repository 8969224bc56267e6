#pragma once

#include "Rizirara/Data/BillingContact/DataStore/BillingContactDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// The billing contact, address validation and line-address requests on the
// gateway. A contact or address that cannot be written as JSON fails with
// error_INTERNAL and nothing is sent.
class BillingContactDataStoreNetwork : public veltro::BaseDataStore, public BillingContactDataStore {
public:
    void getBillingContact(const std::string& accountId, Success success, Failure failure) override;
    void putBillingContact(const std::string& accountId, std::shared_ptr<BillingContactEntity> billingContact,
                           Success success, Failure failure) override;
    void validateAddress(std::shared_ptr<BillingAddressEntity> address, Success success, Failure failure) override;
    void putSubscriberContact(const std::string& accountId, const std::string& postData, Success success,
                              Failure failure) override;
};

} // namespace rizirara
