#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The gateway requests behind the lines repository.
class SubscribersDataStore {
public:
    virtual ~SubscribersDataStore() = default;

    virtual void getSubscribers(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                                veltro::ConnectionManager::FailureBlock failure) = 0;
    // The answer body is ignored.
    virtual void updateCallerID(std::shared_ptr<SubscriberEntity> subscriber, const std::string& accountId,
                                std::function<void()> success, veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
