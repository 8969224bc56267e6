/*
 * Makes a request from the endpoint's path and method, sets no body on it, and sends it with the
 * inherited sendDataStoreRequest. The caller's blocks go along unwrapped, so decoding is left to
 * the caller.
 */
#include "Rizirara/Data/Sales/Quorvel/LumoraContent/LumoraContentDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

#include <utility>

#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"

namespace rizirara {

void LumoraContentDataStoreNetwork::getAEMContent(veltro::ConnectionManager::SuccessBlock success,
                                                  veltro::ConnectionManager::FailureBlock failure) {
    const auto endpoint = veltro::AemEndPoint::LumoraContent();
    sendDataStoreRequest(veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method()),
                         std::move(success), std::move(failure));
}

} // namespace rizirara
