#pragma once

#include <memory>
#include <string>

#include "Rizirara/Data/SubscriptionContract/SubscriptionContractDataStore.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractRepository.hpp"

namespace rizirara {

// Works for the account and the line that were current at its creation (only
// getSubscriptionContract can name another line). Cache entries: the line's
// contracts under the line id; a lease's loan contract and buyout figures
// under "<line id>|<lease sequence number>", so one lease never answers for
// another.
class SubscriptionContractRepositoryImpl : public SubscriptionContractRepository {
public:
    static constexpr const char* LOAN_NUMBER = "loanNumber";
    static constexpr const char* LEASE_SEQUENCE_NUMBER = "leaseSequenceNumber";

    SubscriptionContractRepositoryImpl();

    // A new SubscriptionContractDataStoreNetwork on first use.
    std::shared_ptr<SubscriptionContractDataStore> dataStore();
    void setDataStore(std::shared_ptr<SubscriptionContractDataStore> dataStore);

    // Always from the gateway, through the status block; the answer is not
    // cached, so the cached reads of the line are not changed by it.
    void getSubscriptionContractFromNetwork(SubscriptionContractBlock success, FailureBlock failure,
                                            ShowStatusBlock showStatusBlock) override;
    void getSubscriptionContract(std::optional<std::string> subscriptionid, SubscriptionContractBlock success,
                                 FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // A created loan contract ends every cached contracts answer (after `success`).
    void createLoanContract(int sequenceNumber, LoanContractBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) override;
    // Any 2xx answer ends the line's cached contracts and the lease's cached
    // loan contract and buyout figures, then success(true).
    void submitLoanContract(std::shared_ptr<LoanContractEntity> loanContractEntity, int sequenceNumber,
                            ContractBoolBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // Any 2xx answer ends every cached contracts answer and loan contract and
    // the lease's buyout figures, then success(true).
    void deleteLoanContract(int sequenceNumber, ContractBoolBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) override;
    // Stored as <loan number>loancontractagreements.pdf; starts at once.
    void getLoanContractDocument(int sequenceNumber, std::shared_ptr<LoanContractEntity> loanContractEntity,
                                 DocumentFileBlock success, FailureBlock failure) override;
    void getBuyoutInfo(int sequenceNumber, BuyoutInfoBlock success, FailureBlock failure,
                       ShowStatusBlock showStatusBlock) override;

    const std::string accountId;
    const std::string subscriptionId;

    // The cache key of a lease's loan contract and buyout figures: the line
    // and the lease's sequence number. Keying them by the line alone would
    // answer a second lease of the same line with the first lease's loan
    // contract and buyout figures, so a person would sign, or pay off, the
    // wrong lease; each lease keeps its own entries instead.
    static std::string leaseKey(const std::string& subscriptionId, int sequenceNumber);

private:
    std::shared_ptr<SubscriptionContractDataStore> dataStore_;
};

} // namespace rizirara
