/*
 * Declares the callback types and the abstract repository for device contracts, the boundary
 * between the domain code and whatever fetches or stores the data. Results are delivered as shared
 * entities, a Boolean or a file path, depending on the operation. The interactor relies on this
 * interface's signatures when it forwards, so a changed parameter has to be changed there as well.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/SubscriptionContract/BuyoutInfoEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/LoanContractEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"

namespace rizirara {

using SubscriptionContractBlock = std::function<void(std::shared_ptr<SubscriptionContractEntity>)>;
using LoanContractBlock = std::function<void(std::shared_ptr<LoanContractEntity>)>;
using BuyoutInfoBlock = std::function<void(std::shared_ptr<BuyoutInfoEntity>)>;
using ContractBoolBlock = std::function<void(bool)>;
// The location of a stored document.
using DocumentFileBlock = std::function<void(std::filesystem::path)>;

// The device contracts of a line: reads, the installment agreement of a lease
// (create, document, sign, cancel) and the buyout figures.
class SubscriptionContractRepository {
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~SubscriptionContractRepository() = default;

    // Takes no line id, unlike the read below, so a caller cannot choose the line for this
    // request.
    virtual void getSubscriptionContractFromNetwork(SubscriptionContractBlock success, FailureBlock failure,
                                                    ShowStatusBlock showStatusBlock) = 0;
    // The id is optional, and an implementation has to handle its absence, because the
    // interactor's shorter overload sends std::nullopt.
    virtual void getSubscriptionContract(std::optional<std::string> subscriptionid, SubscriptionContractBlock success,
                                         FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Success delivers a contract entity, the same type that submitting and fetching the document
    // take as input.
    virtual void createLoanContract(int sequenceNumber, LoanContractBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) = 0;
    // Needs both the contract and its sequence number, with the contract first.
    virtual void submitLoanContract(std::shared_ptr<LoanContractEntity> loanContractEntity, int sequenceNumber,
                                    ContractBoolBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) = 0;
    virtual void deleteLoanContract(int sequenceNumber, ContractBoolBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) = 0;
    // The one operation here without a status callback. Its success value is a filesystem path, so
    // the receiver gets a location to open and not the document's bytes.
    virtual void getLoanContractDocument(int sequenceNumber, std::shared_ptr<LoanContractEntity> loanContractEntity,
                                         DocumentFileBlock success, FailureBlock failure) = 0;
    virtual void getBuyoutInfo(int sequenceNumber, BuyoutInfoBlock success, FailureBlock failure,
                               ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
