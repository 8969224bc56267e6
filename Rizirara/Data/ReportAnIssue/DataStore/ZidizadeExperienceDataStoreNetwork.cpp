/*
 * Sends an issue report: the account and line ids choose the endpoint, and the report travels as
 * the request's body. The JSON is passed on as given, with no check here.
 */
#include "Rizirara/Data/ReportAnIssue/DataStore/ZidizadeExperienceDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

#include "VeltroCommon/Data/EndPoint/AccountEndPoint.hpp"

namespace rizirara {

void ZidizadeExperienceDataStoreNetwork::submitSummary(const std::string& accountID, const std::string& subscriberID,
                                                       const std::string& postData,
                                                       veltro::ConnectionManager::SuccessBlock success,
                                                       veltro::ConnectionManager::FailureBlock failure) {
    auto endpoint = veltro::AccountEndPoint::submitIssue(accountID, subscriberID);
    auto request = veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    // Set before sending, because `make` is given only the address and method; without this line
    // the report would leave without its content.
    request->postData = postData;
    sendDataStoreRequest(request, std::move(success), std::move(failure));
}

} // namespace rizirara
