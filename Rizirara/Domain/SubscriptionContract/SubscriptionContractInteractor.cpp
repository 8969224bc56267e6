/*
 * Forwards device-contract calls to a repository that the interactor creates for itself. The
 * methods add no checks, state or threading of their own: arguments go down as they came, and
 * answers travel back through the callbacks rather than a return value. Callbacks arrive by value
 * and are moved on, so a method must not touch its parameters after the forwarding call. The
 * document download differs from the rest, since its status callback stops here.
 */
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractor.hpp"

#include <utility>

#include "Rizirara/Data/SubscriptionContract/SubscriptionContractRepositoryImpl.hpp"

namespace rizirara {

// make_shared needs the complete repository type, which is why its header is included here and
// merely forward-declared in the interactor's header. Two interactors never share a repository, so
// whatever one repository fixes at construction does not reach the other.
SubscriptionContractInteractor::SubscriptionContractInteractor()
    : subscriptionContractRepository(std::make_shared<SubscriptionContractRepositoryImpl>()) {}

void SubscriptionContractInteractor::getSubscriptionContractFromNetwork(SubscriptionContractBlock success,
                                                                        FailureBlock failure,
                                                                        ShowStatusBlock showStatusBlock) {
    // The callbacks are passed on without being tested, so an empty one reaches the repository as
    // empty.
    subscriptionContractRepository->getSubscriptionContractFromNetwork(std::move(success), std::move(failure),
                                                                       std::move(showStatusBlock));
}

void SubscriptionContractInteractor::getSubscriptionContract(std::optional<std::string> subscriptionId,
                                                             SubscriptionContractBlock success, FailureBlock failure,
                                                             ShowStatusBlock showStatusBlock) {
    // An absent line id is forwarded as absent; choosing the line for it is left to the
    // repository.
    subscriptionContractRepository->getSubscriptionContract(std::move(subscriptionId), std::move(success),
                                                            std::move(failure), std::move(showStatusBlock));
}

void SubscriptionContractInteractor::createLoanContract(int sequenceNumber, LoanContractBlock success,
                                                        FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // The sequence number is not range-checked here, so zero or a negative value would reach the
    // repository unchanged.
    subscriptionContractRepository->createLoanContract(sequenceNumber, std::move(success), std::move(failure),
                                                       std::move(showStatusBlock));
}

void SubscriptionContractInteractor::submitLoanContract(std::shared_ptr<LoanContractEntity> loanContractEntity,
                                                        int sequenceNumber, ContractBoolBlock success,
                                                        FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // Moving the shared pointer hands over this method's reference, not a copy of the contract. A
    // caller that kept its own pointer still shares the same object with the repository.
    subscriptionContractRepository->submitLoanContract(std::move(loanContractEntity), sequenceNumber,
                                                       std::move(success), std::move(failure),
                                                       std::move(showStatusBlock));
}

void SubscriptionContractInteractor::deleteLoanContract(int sequenceNumber, ContractBoolBlock success,
                                                        FailureBlock failure, ShowStatusBlock showStatusBlock) {
    subscriptionContractRepository->deleteLoanContract(sequenceNumber, std::move(success), std::move(failure),
                                                       std::move(showStatusBlock));
}

void SubscriptionContractInteractor::getLoanContractDocument(int sequenceNumber,
                                                             std::shared_ptr<LoanContractEntity> loanContractEntity,
                                                             DocumentFileBlock success, FailureBlock failure,
                                                             ShowStatusBlock) {
    // The repository's download takes no status callback, so the interactor's parameter stays
    // unnamed and is dropped. The sequence number comes before the contract here, the reverse of
    // submitLoanContract.
    subscriptionContractRepository->getLoanContractDocument(sequenceNumber, std::move(loanContractEntity),
                                                            std::move(success), std::move(failure));
}

void SubscriptionContractInteractor::getBuyoutInfo(int sequenceNumber, BuyoutInfoBlock success, FailureBlock failure,
                                                   ShowStatusBlock showStatusBlock) {
    // Ends like the other forwards: the figures come through the success callback, and nothing is
    // kept in the interactor for a later call.
    subscriptionContractRepository->getBuyoutInfo(sequenceNumber, std::move(success), std::move(failure),
                                                  std::move(showStatusBlock));
}

} // namespace rizirara
