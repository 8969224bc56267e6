/*
 * Maps each reservation call to its SalesEndpoint and passes it to the private send, where the
 * request is built. Reads go out without a body and writes carry the encoded one. Answers reach
 * the caller's blocks undecoded.
 */
#include "Rizirara/Data/Sales/Quorvel/QuorvelDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

#include <utility>

#include "VeltroCommon/Data/EndPoint/SalesEndpoint.hpp"

namespace rizirara {

using veltro::SalesEndpoint;

// The single way out for the calls of this class: path and method both come from the endpoint, so
// a call differs from another only in its endpoint and body.
void QuorvelDataStoreNetwork::send(const SalesEndpoint& endpoint, std::optional<std::string> postData,
                                   Success success, Failure failure) {
    auto request = veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    // An empty optional means that no body was given, which is different from an empty string.
    request->postData = std::move(postData);
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

void QuorvelDataStoreNetwork::getLumoraDevices(const std::string& accountID, const std::string& flow,
                                               const std::string& deviceType, Success success, Failure failure) {
    // The endpoint wants flow, device type and then account, while this method receives the
    // account first. All three are strings, so the compiler would not notice a swap.
    send(SalesEndpoint::getLumoraDevices(flow, deviceType, accountID), std::nullopt, std::move(success),
         std::move(failure));
}

void QuorvelDataStoreNetwork::getLumoraReservations(const std::string& accountID, Success success, Failure failure) {
    send(SalesEndpoint::getLumoraReservations(accountID), std::nullopt, std::move(success), std::move(failure));
}

void QuorvelDataStoreNetwork::postLumoraReservations(const std::string& flow, const std::string& postData,
                                                     Success success, Failure failure) {
    send(SalesEndpoint::postReserveDevice(flow), postData, std::move(success), std::move(failure));
}

void QuorvelDataStoreNetwork::putLumoraReservations(const std::string& flow, const std::string& postData,
                                                    Success success, Failure failure) {
    send(SalesEndpoint::putReserveDevice(flow), postData, std::move(success), std::move(failure));
}

void QuorvelDataStoreNetwork::deleteLumoraReservations(const std::string& flow, const std::string& postData,
                                                       Success success, Failure failure) {
    // The endpoint is made from the flow alone, so what identifies the reservation to cancel has
    // to travel in postData.
    send(SalesEndpoint::deleteReserveDevice(flow), postData, std::move(success), std::move(failure));
}

} // namespace rizirara
