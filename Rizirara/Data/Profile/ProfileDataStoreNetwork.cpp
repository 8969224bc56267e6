/*
 * Fetches one line's profile: the account and line ids make the endpoint, and a connection manager
 * made for that call sends the request. The operation is static, so a repository holds it as a
 * function and needs no store object.
 */
#include "Rizirara/Data/Profile/ProfileDataStoreNetwork.hpp"

#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/Connection/MuleConnectionManager.hpp"
#include "VeltroCommon/Data/EndPoint/AccountEndPoint.hpp"

namespace rizirara {

void ProfileDataStoreNetwork::getProfile(const std::string& accountId, const std::string& subscriberId,
                                         veltro::ConnectionManager::SuccessBlock success,
                                         veltro::ConnectionManager::FailureBlock failure) {
    const auto endpoint = veltro::AccountEndPoint::profile(accountId, subscriberId);
    auto request = veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    auto manager = std::make_shared<veltro::MuleConnectionManager>();
    manager->sendRequest(request, std::move(success), std::move(failure));
}

// Wraps the static function; no instance is created.
ProfileDataStore ProfileDataStoreNetwork::type() { return ProfileDataStore{&ProfileDataStoreNetwork::getProfile}; }

} // namespace rizirara
