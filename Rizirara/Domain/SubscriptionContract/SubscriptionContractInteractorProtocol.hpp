/*
 * Defines the abstract interface through which device contracts are read, signed, cancelled and
 * priced for buyout. Operations return nothing and report through callbacks, so a caller must put
 * its next step in the success or failure block. The non-virtual overload at the end supplies an
 * absent line id and ends in the virtual method of the same name, so an implementation has one
 * version to override.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractRepository.hpp"

namespace rizirara {

// The device-contract facade as its holders see it.
class SubscriptionContractInteractorProtocol {
public:
    // Virtual so that destroying an implementation through a pointer to this interface runs the
    // implementation's destructor.
    virtual ~SubscriptionContractInteractorProtocol() = default;

    virtual void getSubscriptionContractFromNetwork(SubscriptionContractBlock success, FailureBlock failure,
                                                    ShowStatusBlock showStatusBlock) = 0;
    // Without a line id: the line that was current when the interactor was made.
    virtual void getSubscriptionContract(std::optional<std::string> subscriptionId,
                                         SubscriptionContractBlock success, FailureBlock failure,
                                         ShowStatusBlock showStatusBlock) = 0;
    virtual void createLoanContract(int sequenceNumber, LoanContractBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) = 0;
    virtual void submitLoanContract(std::shared_ptr<LoanContractEntity> loanContractEntity, int sequenceNumber,
                                    ContractBoolBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) = 0;
    virtual void deleteLoanContract(int sequenceNumber, ContractBoolBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) = 0;
    // The download starts at once; the status block is never called.
    virtual void getLoanContractDocument(int sequenceNumber, std::shared_ptr<LoanContractEntity> loanContractEntity,
                                         DocumentFileBlock success, FailureBlock failure,
                                         ShowStatusBlock showStatusBlock) = 0;
    virtual void getBuyoutInfo(int sequenceNumber, BuyoutInfoBlock success, FailureBlock failure,
                               ShowStatusBlock showStatusBlock) = 0;

    // Passes std::nullopt as the id and so reaches the four-argument override. A derived class
    // that overrides that method hides this overload unless it brings the name back with a
    // using-declaration.
    void getSubscriptionContract(SubscriptionContractBlock success, FailureBlock failure,
                                 ShowStatusBlock showStatusBlock) {
        getSubscriptionContract(std::nullopt, std::move(success), std::move(failure), std::move(showStatusBlock));
    }
};

} // namespace rizirara
