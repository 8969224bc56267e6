#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The gateway requests of a line's device contracts; each hands the raw answer on.
class SubscriptionContractDataStore {
public:
    using SuccessBlock = veltro::ConnectionManager::SuccessBlock;
    using FailureBlock = veltro::ConnectionManager::FailureBlock;

    virtual ~SubscriptionContractDataStore() = default;

    virtual void getSubscriptionContract(const std::string& accountId, const std::string& subscriptionId,
                                         SuccessBlock success, FailureBlock failure) = 0;
    virtual void createLoanContract(int sequenceNumber, const std::string& accountId,
                                    const std::string& subscriptionId, SuccessBlock success,
                                    FailureBlock failure) = 0;
    virtual void submitLoanContract(const nlohmann::json& postBody, const std::string& accountId,
                                    const std::string& subscriptionId, SuccessBlock success,
                                    FailureBlock failure) = 0;
    virtual void deleteLoanContract(const nlohmann::json& postBody, const std::string& accountId,
                                    const std::string& subscriptionId, SuccessBlock success,
                                    FailureBlock failure) = 0;
    virtual void getLoanContractDocument(int sequenceNumber, const std::string& loanNumber,
                                         const std::string& accountId, const std::string& subscriptionId,
                                         SuccessBlock success, FailureBlock failure) = 0;
    virtual void getBuyoutInfo(int sequenceNumber, const std::string& accountId, const std::string& subscriptionId,
                               SuccessBlock success, FailureBlock failure) = 0;
};

} // namespace rizirara
