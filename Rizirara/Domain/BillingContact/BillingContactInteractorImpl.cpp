/*
 * Forwards each request to the billing repository, adding the current account id where the
 * repository call needs one. Every success and failure block goes through keepingAlive together
 * with the repository, while the status block is passed on as it is. No result is stored or
 * changed here, so repeated calls lead to repeated repository requests.
 */
#include "Rizirara/Domain/BillingContact/BillingContactInteractorImpl.hpp"

#include <utility>

#include "Rizirara/Data/BillingContact/Repository/BillingContactRepositoryImpl.hpp"

namespace rizirara {

BillingContactInteractorImpl::BillingContactInteractorImpl()
    : BillingContactInteractorImpl(BillingContactRepositoryImpl::make()) {}

// The AccountsInteractor is created here even when a repository is passed in, so this constructor
// replaces the billing side only. The repository must not be null, because every method calls
// through it unchecked.
BillingContactInteractorImpl::BillingContactInteractorImpl(
    std::shared_ptr<BillingContactRepository> billingContactRepository)
    : accountsRepository(std::make_shared<AccountsInteractor>()),
      billingContactRepository(std::move(billingContactRepository)) {}

void BillingContactInteractorImpl::getBillingContact(BillingContactBlock success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    // `kept` is a reference to the member, not a further owner; the callbacks are tied to the
    // repository through keepingAlive. The account id is asked for at each call and not
    // remembered, so a request uses the account that is current when it is made, not the one
    // current when this object was built.
    const auto& kept = billingContactRepository;
    kept->getBillingContact(accountsRepository->getCurrentAccountId(), keepingAlive(kept, std::move(success)),
                            keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

void BillingContactInteractorImpl::putBillingContact(std::shared_ptr<BillingContactEntity> billingContact,
                                                     VoidBlock success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    const auto& kept = billingContactRepository;
    // The caller's pointer is moved on, but the contact object itself is not copied here, so other
    // holders still share it with the repository.
    kept->putBillingContact(accountsRepository->getCurrentAccountId(), std::move(billingContact),
                            keepingAlive(kept, std::move(success)), keepingAlive(kept, std::move(failure)),
                            std::move(showStatusBlock));
}

void BillingContactInteractorImpl::validateAddress(std::shared_ptr<BillingAddressEntity> address,
                                                   AddressValidationBlock success, FailureBlock failure,
                                                   ShowStatusBlock showStatusBlock) {
    const auto& kept = billingContactRepository;
    // No account id is passed: the repository gets nothing but the address to check.
    kept->validateAddress(std::move(address), keepingAlive(kept, std::move(success)),
                          keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

void BillingContactInteractorImpl::getBillingAddress(BillingAddressBlock success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    const auto& kept = billingContactRepository;
    kept->getBillingAddress(accountsRepository->getCurrentAccountId(), keepingAlive(kept, std::move(success)),
                            keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

void BillingContactInteractorImpl::putSubscriberContact(std::shared_ptr<SubscriberContactEntity> subscriberContact,
                                                        VoidBlock success, FailureBlock failure,
                                                        ShowStatusBlock showStatusBlock) {
    const auto& kept = billingContactRepository;
    // As with validateAddress, the account id is not added; the subscriber contact is all the
    // repository receives.
    kept->putSubscriberContact(std::move(subscriberContact), keepingAlive(kept, std::move(success)),
                               keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

} // namespace rizirara
