#pragma once

#include <string>

#include "Rizirara/Data/Accounts/Services/ServicesDataStore.hpp"
#include "Rizirara/Domain/Accounts/Services/ServicesRepository.hpp"

namespace rizirara {

// The current line's services: "allServices" keyed by account and line,
// stored before decoding.
class ServicesRepositoryImpl : public ServicesRepository {
public:
    ServicesDataStore dataStore;

    explicit ServicesRepositoryImpl(ServicesDataStore dataStore);
    // Over ServicesDataStoreNetwork.
    ServicesRepositoryImpl();

    void getCurrentServices(ServicesBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    // "<account>|<line>": ids never hold "|", so no two pairs share a key.
    // The ids run together without it, and account 12 with line 345 would
    // then read the entry of account 123 with line 45: one line's services
    // (and its device-protection flag) shown for another.
    static std::string cacheKeySuffix(const std::string& accountId, const std::string& subscriptionId);
};

} // namespace rizirara
