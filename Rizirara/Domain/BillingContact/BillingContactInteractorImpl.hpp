/*
 * Implements the billing contact requests by joining two collaborators: one that knows the current
 * account and one that carries out the calls. Both are fixed at construction and shared by all
 * methods.
 */
#pragma once

#include <memory>

#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactInteractor.hpp"

namespace rizirara {

// The billing contact and addresses of the current account; made where it is used.
class BillingContactInteractorImpl : public BillingContactInteractor {
public:
    // Delegates to the other constructor with a repository from
    // BillingContactRepositoryImpl::make().
    BillingContactInteractorImpl();
    explicit BillingContactInteractorImpl(std::shared_ptr<BillingContactRepository> billingContactRepository);

    void getBillingContact(BillingContactBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void putBillingContact(std::shared_ptr<BillingContactEntity> billingContact, VoidBlock success,
                           FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void validateAddress(std::shared_ptr<BillingAddressEntity> address, AddressValidationBlock success,
                         FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getBillingAddress(BillingAddressBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void putSubscriberContact(std::shared_ptr<SubscriberContactEntity> subscriberContact, VoidBlock success,
                              FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    // Holds an AccountsInteractor despite its name, and is used only to get the current account
    // id. Both pointers are const, so neither can be exchanged later and the object cannot be
    // assigned to; a different repository needs a new interactor.
    const std::shared_ptr<AccountsInteractor> accountsRepository;
    const std::shared_ptr<BillingContactRepository> billingContactRepository;
};

} // namespace rizirara
