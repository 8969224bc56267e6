#include "Rizirara/Data/CTA/CTADataStoreNetwork.hpp"

#include <utility>

#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/EndPoint/AccountEndPoint.hpp"

namespace rizirara {

void CTADataStoreNetwork::getCTA(const std::string& accountId, const std::string& subscriptionId,
                                 veltro::TabTypes tab, const std::string& realTimeInd,
                                 veltro::ConnectionManager::SuccessBlock success,
                                 veltro::ConnectionManager::FailureBlock failure) {
    const auto endpoint =
        veltro::AccountEndPoint::getCTAs(accountId, subscriptionId, std::string(veltro::rawValue(tab)), realTimeInd);
    sendDataStoreRequest(veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method()),
                         std::move(success), std::move(failure));
}

} // namespace rizirara
