/*
 * Builds the services lookup in two steps: the endpoint gives the URL with the values every flow
 * needs, then at most one flow-dependent parameter is appended before the request is made and
 * sent.
 */
#include "Rizirara/Data/Sales/Upgrade/Services/SalesServicesDataStoreNetwork.hpp"

#include <utility>

#include "Rizirara/Data/Sales/Upgrade/SalesQuery.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/EndPoint/SalesEndpoint.hpp"

namespace rizirara {

void SalesServicesDataStoreNetwork::getLookupServices(const std::string& accountId,
                                                      const std::optional<std::string>& subscriberId,
                                                      const std::string& itemId, const std::string& contractId,
                                                      ShoppingEntity::Flow flow,
                                                      const std::optional<std::string>& newPlanSOC, Success success,
                                                      Failure failure) {
    const auto endpoint =
        veltro::SalesEndpoint::getLookupServices(accountId, itemId, contractId, std::string(veltro::rawValue(flow)));
    std::string url = endpoint.endpointString();
    // In an upgrade with line "12" and plan "A" only "&subscriberId=12" is added. The plan does
    // not stand in for a missing line id: the upgrade then adds nothing.
    if (flow == ShoppingEntity::Flow::upgrade) {
        if (subscriberId) url += SalesQuery::parameter("subscriberId", *subscriberId);
    } else if (newPlanSOC) {
        url += SalesQuery::parameter("newPlanSOC", *newPlanSOC);
    }
    // Made only now because the request takes the finished URL; the method still comes from the
    // endpoint.
    auto request = veltro::ConnectionRequest::make(url, endpoint.method());
    request->requestCustomHeaders[VERSION] = VERSION_TWO;
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

} // namespace rizirara
