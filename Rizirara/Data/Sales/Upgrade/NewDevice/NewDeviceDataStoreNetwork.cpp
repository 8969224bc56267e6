#include "Rizirara/Data/Sales/Upgrade/NewDevice/NewDeviceDataStoreNetwork.hpp"

#include <utility>

#include "Rizirara/Data/Sales/Upgrade/SalesQuery.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/EndPoint/SalesEndpoint.hpp"

namespace rizirara {

using veltro::SalesEndpoint;

void NewDeviceDataStoreNetwork::send(const std::string& url, Success success, Failure failure) {
    auto request = veltro::ConnectionRequest::make(url, veltro::HttpMethod::GET);
    request->requestCustomHeaders[version] = versionTwo;
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

std::string NewDeviceDataStoreNetwork::getURLForFlow(ShoppingEntity::Flow flow, const SalesEndpoint& endPoint,
                                                     const std::string& subscriberID,
                                                     const std::optional<std::string>& portInIntent,
                                                     const std::optional<std::string>& deviceType) {
    std::string url = endPoint.endpointString();
    if (flow == ShoppingEntity::Flow::upgrade) {
        url += SalesQuery::parameter("subscriberId", subscriberID);
        if (deviceType) url += SalesQuery::parameter("deviceType", *deviceType);
    } else {
        if (deviceType) url += SalesQuery::parameter("deviceType", *deviceType);
        if (portInIntent) url += SalesQuery::parameter("portInIntent", *portInIntent);
    }
    return url;
}

void NewDeviceDataStoreNetwork::getLookupDevices(const std::string& flow, const std::string& accountId,
                                                 const std::string& subscriberId, const std::string& platform,
                                                 Success success, Failure failure) {
    send(SalesEndpoint::getLookupDevices(accountId, subscriberId, flow, platform).endpointString(),
         std::move(success), std::move(failure));
}

void NewDeviceDataStoreNetwork::getLookupProducts(const std::string& itemId, const std::string& portInIntent,
                                                  ShoppingEntity::Flow flow, const std::string& accountId,
                                                  const std::string& subscriberId, Success success,
                                                  Failure failure) {
    const std::string flowText(veltro::rawValue(flow));
    send(getURLForFlow(flow, SalesEndpoint::getLookupProducts(accountId, itemId, flowText), subscriberId,
                       portInIntent),
         std::move(success), std::move(failure));
}

void NewDeviceDataStoreNetwork::getLookupItem(const std::string& itemId, const std::string& portInIntent,
                                              ShoppingEntity::Flow flow, const std::string& accountId,
                                              const std::string& subscriberId, const std::string& corpId,
                                              Success success, Failure failure) {
    const std::string flowText(veltro::rawValue(flow));
    send(getURLForFlow(flow, SalesEndpoint::getLookupItem(accountId, itemId, flowText, corpId), subscriberId,
                       portInIntent),
         std::move(success), std::move(failure));
}

void NewDeviceDataStoreNetwork::getDevices(const std::string& accountID, const std::string& subscriberID,
                                           const std::string& deviceType, const std::string& filter,
                                           ShoppingEntity::Flow flow, Success success, Failure failure) {
    const std::string flowText(veltro::rawValue(flow));
    send(getURLForFlow(flow, SalesEndpoint::getDevices(accountID, filter, flowText), subscriberID, std::nullopt,
                       deviceType),
         std::move(success), std::move(failure));
}

} // namespace rizirara
