#pragma once

#include "Rizirara/Data/Subscribers/SubscribersDataStore.hpp"

namespace rizirara {

// Sends each request through a new MuleConnectionManager.
class SubscribersDataStoreNetwork : public SubscribersDataStore {
public:
    SubscribersDataStoreNetwork() = default;

    // GET of the account's subscriptions.
    void getSubscribers(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                        veltro::ConnectionManager::FailureBlock failure) override;
    // PUT of the line's getDictionary() as the JSON body.
    void updateCallerID(std::shared_ptr<SubscriberEntity> subscriber, const std::string& accountId,
                        std::function<void()> success, veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
