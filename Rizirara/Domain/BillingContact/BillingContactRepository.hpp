/*
 * Declares the asynchronous interface for reading and replacing an account's billing contact,
 * reading its billing address, checking an address and sending a subscriber contact. No method
 * returns a value: the outcome arrives through the success or failure block, with a status block
 * passed beside them.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Domain/BillingContact/AddressValidationEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactEntity.hpp"
#include "Rizirara/Domain/BillingContact/SubscriberContactEntity.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

namespace rizirara {

class BillingContactRepository {
public:
    using BillingContactBlock = std::function<void(std::shared_ptr<BillingContactEntity>)>;
    using AddressValidationBlock = std::function<void(std::shared_ptr<AddressValidationEntity>)>;
    using BillingAddressBlock = std::function<void(std::shared_ptr<BillingAddressEntity>)>;

    // Virtual so that deleting an implementation through a pointer to this interface runs the
    // implementation's destructor.
    virtual ~BillingContactRepository() = default;
    virtual void getBillingContact(const std::string& accountId, BillingContactBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) = 0;
    virtual void putBillingContact(const std::string& accountId, std::shared_ptr<BillingContactEntity> billingContact,
                                   VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // The address is the only input, with no account id, and success hands over an entity instead
    // of a bare VoidBlock.
    virtual void validateAddress(std::shared_ptr<BillingAddressEntity> address, AddressValidationBlock success,
                                 FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getBillingAddress(const std::string& accountId, BillingAddressBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) = 0;
    // No account id is passed here, unlike putBillingContact, and the entity encodes only its
    // address; an implementation that needs the account must get it elsewhere.
    virtual void putSubscriberContact(std::shared_ptr<SubscriberContactEntity> subscriberContact, VoidBlock success,
                                      FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
