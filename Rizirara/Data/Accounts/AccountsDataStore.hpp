/*
 * Declares the interface through which the accounts repository reaches the gateway, so that
 * another implementation can be handed to the repository's constructor. Outcomes come through the
 * success and failure blocks, not as return values.
 */
#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The account requests of the gateway; answers are handed on raw.
class AccountsDataStore {
public:
    virtual ~AccountsDataStore() = default;
    virtual void getAccount(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                            veltro::ConnectionManager::FailureBlock failure) = 0;
    virtual void getTextCapablePTNs(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                                    veltro::ConnectionManager::FailureBlock failure) = 0;
    // postData is the finished request body; the account id travels separately, as part of the
    // endpoint.
    virtual void sendNotification(const std::string& postData, const std::string& accountId,
                                  veltro::ConnectionManager::SuccessBlock success,
                                  veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
