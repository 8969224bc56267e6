#include "Rizirara/Data/Subscribers/SubscribersDataStoreNetwork.hpp"

#include <utility>

#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Data/Connection/MuleConnectionManager.hpp"
#include "VeltroCommon/Data/EndPoint/AccountEndPoint.hpp"

namespace rizirara {

using veltro::AccountEndPoint;
using veltro::ConnectionManager;

void SubscribersDataStoreNetwork::getSubscribers(const std::string& accountId, ConnectionManager::SuccessBlock success,
                                                 ConnectionManager::FailureBlock failure) {
    const auto endpoint = AccountEndPoint::subscriptions(accountId);
    auto request = veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    std::make_shared<veltro::MuleConnectionManager>()->sendRequest(std::move(request), std::move(success),
                                                                   std::move(failure));
}

void SubscribersDataStoreNetwork::updateCallerID(std::shared_ptr<SubscriberEntity> subscriber,
                                                 const std::string& accountId, std::function<void()> success,
                                                 ConnectionManager::FailureBlock failure) {
    const auto endpoint = AccountEndPoint::putSubscription(accountId, subscriber ? subscriber->id : std::string());
    auto request = veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    if (subscriber) {
        request->postDictionary = subscriber->getDictionary();
    }
    std::make_shared<veltro::MuleConnectionManager>()->sendRequest(
        std::move(request),
        [success = std::move(success)](std::shared_ptr<veltro::ConnectionResponse>) {
            if (success) success();
        },
        std::move(failure));
}

} // namespace rizirara
