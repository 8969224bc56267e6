/*
 * Builds the transcript request from the record and sends it through the chat service's manager.
 * createRequest sets address and method only; emailTranscript adds the bearer header, so a request
 * taken from createRequest alone carries no token.
 */
#include "Rizirara/Data/Chat/PostChat/PostChatDataStoreNetwork.hpp"

#include <utility>

#include "Rizirara/Data/Chat/DataStore/TouchCommerceConnectionManager.hpp"
#include "VeltroCommon/Data/EndPoint/ChatEndPoint.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {

std::shared_ptr<veltro::ConnectionRequest> PostChatDataStoreNetwork::createRequest(
    const EmailTranscriptEntity& emailTranscriptEntity) {
    const auto endpoint = veltro::ChatEndPoint::emailTranscript();
    // The address has to be in the record by now: PostChatRepositoryImpl writes it just before it
    // calls the store. The record's member is spelled enagagementId, while the parameter sent is
    // engagementID.
    const nlohmann::json query = {{"customerID", emailTranscriptEntity.customerId},
                                  {"customerName", emailTranscriptEntity.customerName},
                                  {"emailAddress", emailTranscriptEntity.emailAddress()},
                                  {"siteID", emailTranscriptEntity.siteId},
                                  {"engagementID", emailTranscriptEntity.enagagementId},
                                  {"emailSpecID", emailTranscriptEntity.emailSpecID},
                                  {"output", "json"}};
    const auto url = veltro::VeltroCommonUtils::append(query, endpoint.endpointString());
    return veltro::ConnectionRequest::make(url.value_or(std::string()), endpoint.method());
}

void PostChatDataStoreNetwork::emailTranscript(const EmailTranscriptEntity& emailTranscriptEntity,
                                               veltro::ConnectionManager::SuccessBlock success,
                                               veltro::ConnectionManager::FailureBlock failure) {
    auto request = createRequest(emailTranscriptEntity);
    // Has to come before sendRequest, because request is moved from there and is null afterwards.
    request->requestCustomHeaders["Authorization"] = "Bearer " + emailTranscriptEntity.accessToken;
    auto manager = std::make_shared<TouchCommerceConnectionManager>();
    manager->sendRequest(std::move(request), std::move(success), std::move(failure));
}

} // namespace rizirara
