/*
 * Declares the concrete device-contract interactor, which implements the protocol on top of one
 * repository held for its whole life. The repository class is just forward-declared, so including
 * this header does not pull in the data layer. The using-declaration keeps the protocol's overload
 * without a line id callable on this type, because the override of the same name would otherwise
 * hide it.
 */
#pragma once

#include <memory>

#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractorProtocol.hpp"

namespace rizirara {

class SubscriptionContractRepositoryImpl;

// The device contracts of the line that is current when the interactor is made
// (its repository fixes the account and the line then).
class SubscriptionContractInteractor : public SubscriptionContractInteractorProtocol {
public:
    // Defined in the .cpp, where the repository type is complete.
    SubscriptionContractInteractor();

    using SubscriptionContractInteractorProtocol::getSubscriptionContract;

    void getSubscriptionContractFromNetwork(SubscriptionContractBlock success, FailureBlock failure,
                                            ShowStatusBlock showStatusBlock) override;
    void getSubscriptionContract(std::optional<std::string> subscriptionId, SubscriptionContractBlock success,
                                 FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void createLoanContract(int sequenceNumber, LoanContractBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) override;
    void submitLoanContract(std::shared_ptr<LoanContractEntity> loanContractEntity, int sequenceNumber,
                            ContractBoolBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void deleteLoanContract(int sequenceNumber, ContractBoolBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) override;
    void getLoanContractDocument(int sequenceNumber, std::shared_ptr<LoanContractEntity> loanContractEntity,
                                 DocumentFileBlock success, FailureBlock failure,
                                 ShowStatusBlock showStatusBlock) override;
    void getBuyoutInfo(int sequenceNumber, BuyoutInfoBlock success, FailureBlock failure,
                       ShowStatusBlock showStatusBlock) override;

    // The pointer is const, so an interactor cannot be switched to another repository; a different
    // line or account needs a new interactor. Being shared, the repository can outlive the
    // interactor if someone else holds a reference.
    const std::shared_ptr<SubscriptionContractRepositoryImpl> subscriptionContractRepository;
};

} // namespace rizirara
