#include "Rizirara/Data/Sales/Upgrade/Plans/SalesPlansDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

#include <utility>

#include "VeltroCommon/Data/EndPoint/SalesEndpoint.hpp"

namespace rizirara {

void SalesPlansDataStoreNetwork::getPlans(const std::string& accountID, const std::string& flow,
                                          const std::string& contractID, const std::string& offerGroupID,
                                          const std::string& itemID, Success success, Failure failure) {
    const auto endpoint = veltro::SalesEndpoint::getPlans(accountID, flow, contractID, offerGroupID, itemID);
    auto request = veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

} // namespace rizirara
