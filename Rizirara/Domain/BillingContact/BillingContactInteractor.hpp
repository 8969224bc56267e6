/*
 * Declares the requests for the billing contact, its addresses and a subscriber's contact, all
 * answered through callbacks.
 */
#pragma once

#include "Rizirara/Domain/BillingContact/BillingContactRepository.hpp"

namespace rizirara {

// No method takes an account id, so callers need not know one; finding it is left to the
// implementation. The callback types are aliases of the repository's own, which lets an
// implementation pass a block on without converting it, and a change of signature there reaches
// the callers here.
class BillingContactInteractor {
public:
    using BillingContactBlock = BillingContactRepository::BillingContactBlock;
    using AddressValidationBlock = BillingContactRepository::AddressValidationBlock;
    using BillingAddressBlock = BillingContactRepository::BillingAddressBlock;

    // Virtual so that an implementation can be deleted through a pointer to this interface.
    virtual ~BillingContactInteractor() = default;
    virtual void getBillingContact(BillingContactBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) = 0;
    virtual void putBillingContact(std::shared_ptr<BillingContactEntity> billingContact, VoidBlock success,
                                   FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void validateAddress(std::shared_ptr<BillingAddressEntity> address, AddressValidationBlock success,
                                 FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getBillingAddress(BillingAddressBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) = 0;
    virtual void putSubscriberContact(std::shared_ptr<SubscriberContactEntity> subscriberContact, VoidBlock success,
                                      FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
