/*
 * Sends a Zuva lease preference to the gateway: the endpoint is chosen by account and line, the
 * entity supplies the body, and a connection manager made for the call carries both along with the
 * caller's closures.
 */
#include "Rizirara/Data/Accounts/ZuvaLease/ZuvaLeasePreferenceDataStoreNetwork.hpp"

#include <memory>
#include <utility>

#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/Connection/MuleConnectionManager.hpp"
#include "VeltroCommon/Data/EndPoint/AccountEndPoint.hpp"

namespace rizirara {

void ZuvaLeasePreferenceDataStoreNetwork::saveZuvaLeasePreference(const ZuvaLeasePreferenceEntity& zuvaLeaseEntity,
                                                                  const std::string& accountId,
                                                                  const std::string& subscriberId,
                                                                  veltro::ConnectionManager::SuccessBlock success,
                                                                  veltro::ConnectionManager::FailureBlock failure) {
    auto endpoint = veltro::AccountEndPoint::zuvaPreference(accountId, subscriberId);
    auto request = veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    // The body is built here, before sending, so the entity isn't needed once this method returns.
    request->postDictionary = zuvaLeaseEntity.formatPutZuvaLeaseDictionary();
    // The request is moved away in this call, so anything set on it has to come before.
    std::make_shared<veltro::MuleConnectionManager>()->sendRequest(std::move(request), std::move(success),
                                                                   std::move(failure));
}

} // namespace rizirara
