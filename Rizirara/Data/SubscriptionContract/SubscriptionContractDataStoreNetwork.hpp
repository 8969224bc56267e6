/*
 * Declares the store that SubscriptionContractRepositoryImpl creates by default to reach the
 * gateway for contracts, loan contracts, the loan document and buyout figures. The public
 * overrides return nothing, so an outcome can reach the caller only through the success or failure
 * block it passed. Each override has a private counterpart that takes the same data without the
 * blocks and returns a ConnectionRequest. The class declares no fields of its own: account, line
 * and lease come in with each call.
 */
#pragma once

#include <memory>
#include <string>

#include "Rizirara/Data/SubscriptionContract/SubscriptionContractDataStore.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

class SubscriptionContractDataStoreNetwork : public veltro::BaseDataStore, public SubscriptionContractDataStore {
public:
    SubscriptionContractDataStoreNetwork() = default;

    // The account id and the line id are both plain strings, here and in the other overrides, so
    // the compiler accepts them swapped; keep the order account, then line.
    void getSubscriptionContract(const std::string& accountId, const std::string& subscriptionId,
                                 SuccessBlock success, FailureBlock failure) override;
    void createLoanContract(int sequenceNumber, const std::string& accountId, const std::string& subscriptionId,
                            SuccessBlock success, FailureBlock failure) override;
    // The body comes first here and in deleteLoanContract, but last in the matching private
    // request methods. The repository builds it, so its keys are set there and not in this class.
    void submitLoanContract(const nlohmann::json& postBody, const std::string& accountId,
                            const std::string& subscriptionId, SuccessBlock success, FailureBlock failure) override;
    void deleteLoanContract(const nlohmann::json& postBody, const std::string& accountId,
                            const std::string& subscriptionId, SuccessBlock success, FailureBlock failure) override;
    // Three strings follow each other here: loan number, account, line. This is the one override
    // that needs the loan number as an argument of its own; for a submit it travels inside the
    // body.
    void getLoanContractDocument(int sequenceNumber, const std::string& loanNumber, const std::string& accountId,
                                 const std::string& subscriptionId, SuccessBlock success,
                                 FailureBlock failure) override;
    void getBuyoutInfo(int sequenceNumber, const std::string& accountId, const std::string& subscriptionId,
                       SuccessBlock success, FailureBlock failure) override;

private:
    std::shared_ptr<veltro::ConnectionRequest> createGetSubscriptionContractRequest(const std::string& accountId,
                                                                                    const std::string& subscriptionId);
    std::shared_ptr<veltro::ConnectionRequest> createLoanContractRequest(int sequenceNumber,
                                                                         const std::string& accountId,
                                                                         const std::string& subscriptionId);
    // The ids come before the body, the reverse of submitLoanContract, so the arguments cannot be
    // passed on in the order they arrived.
    std::shared_ptr<veltro::ConnectionRequest> submitLoanContractRequest(const std::string& accountId,
                                                                         const std::string& subscriptionId,
                                                                         const nlohmann::json& postBody);
    std::shared_ptr<veltro::ConnectionRequest> deleteLoanContractRequest(const std::string& accountId,
                                                                         const std::string& subscriptionId,
                                                                         const nlohmann::json& postBody);
    std::shared_ptr<veltro::ConnectionRequest> createGetLoanContractDocumentRequest(
        int sequenceNumber, const std::string& loanNumber, const std::string& accountId,
        const std::string& subscriptionId);
    std::shared_ptr<veltro::ConnectionRequest> buyoutInfoRequest(int sequenceNumber, const std::string& accountId,
                                                                 const std::string& subscriptionId);
};

} // namespace rizirara
