/*
 * Both fetches go through one helper and differ only in the endpoint they build. The device locale
 * is read again on each call, so a changed language takes effect with the next request. Results
 * and errors reach the caller through the two blocks, which are moved along and not kept here.
 */
#include "VeltroCommon/Data/Configuration/ConfigDataStoreNetwork.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Connection/AemConnectionManager.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace veltro {

namespace {

void send(const AemEndPoint& endpoint, ConnectionManager::SuccessBlock success,
          ConnectionManager::FailureBlock failure) {
    auto request = ConnectionRequest::make(endpoint.endpointString(), endpoint.method(), ContentType::json,
                                           std::nullopt, false, false);
    // The manager is held only by this temporary pointer, which is gone when the statement ends;
    // nothing here keeps it for a later request or for cancelling.
    std::make_shared<AemConnectionManager>()->sendRequest(std::move(request), std::move(success),
                                                          std::move(failure));
}

} // namespace

void ConfigDataStoreNetwork::getConfigData(ConnectionManager::SuccessBlock success,
                                           ConnectionManager::FailureBlock failure) {
    send(AemEndPoint::getConfig(VeltroCommonUtils::getDeviceLocale()), std::move(success), std::move(failure));
}

void ConfigDataStoreNetwork::getData(ConnectionManager::SuccessBlock success,
                                     ConnectionManager::FailureBlock failure) {
    send(AemEndPoint::getDynamicStrings(VeltroCommonUtils::getDeviceLocale()), std::move(success),
         std::move(failure));
}

} // namespace veltro
