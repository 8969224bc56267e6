/*
 * Declares the account data store that sends to the gateway, which AccountsRepositoryImpl creates
 * when it is given none.
 */
#pragma once

#include "Rizirara/Data/Accounts/AccountsDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// The two bases have separate jobs: BaseDataStore brings the sending that the methods rely on, and
// AccountsDataStore is the type the repository holds.
class AccountsDataStoreNetwork : public veltro::BaseDataStore, public AccountsDataStore {
public:
    void getAccount(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                    veltro::ConnectionManager::FailureBlock failure) override;
    void getTextCapablePTNs(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                            veltro::ConnectionManager::FailureBlock failure) override;
    void sendNotification(const std::string& postData, const std::string& accountId,
                          veltro::ConnectionManager::SuccessBlock success,
                          veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
