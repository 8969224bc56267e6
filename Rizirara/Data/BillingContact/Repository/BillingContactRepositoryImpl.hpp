#pragma once

#include <memory>

#include "Rizirara/Data/BillingContact/DataStore/BillingContactDataStore.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactRepository.hpp"

namespace rizirara {

// The billing contact: "billingContact" keyed by account, stored after
// decoding. A change of the contact or of a line's address drops the cached
// contact and every cached profile (which embeds it) whenever the server took
// it, in part (207, reported as ADDRESS_CHANGE_PARTIAL_SUCCESS) or in whole.
class BillingContactRepositoryImpl : public BillingContactRepository,
                                     public std::enable_shared_from_this<BillingContactRepositoryImpl> {
public:
    // Over BillingContactDataStoreNetwork. Made here rather than by a plain
    // constructor: getBillingAddress's work holds the repository through
    // shared_from_this, so it must live in a shared_ptr from the start.
    static std::shared_ptr<BillingContactRepositoryImpl> make();
    explicit BillingContactRepositoryImpl(std::shared_ptr<BillingContactDataStore> dataStore);

    void getBillingContact(const std::string& accountId, BillingContactBlock success, FailureBlock failure,
                           ShowStatusBlock showStatusBlock) override;
    void putBillingContact(const std::string& accountId, std::shared_ptr<BillingContactEntity> billingContact,
                           VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void validateAddress(std::shared_ptr<BillingAddressEntity> address, AddressValidationBlock success,
                         FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // The contact's address. The status block gets one call for this work and,
    // when the contact is not cached, one more for the contact's.
    void getBillingAddress(const std::string& accountId, BillingAddressBlock success, FailureBlock failure,
                           ShowStatusBlock showStatusBlock) override;
    // A line contact that cannot be written fails with error_INTERNAL at once.
    void putSubscriberContact(std::shared_ptr<SubscriberContactEntity> subscriberContact, VoidBlock success,
                              FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<BillingContactDataStore> dataStore;
};

} // namespace rizirara
