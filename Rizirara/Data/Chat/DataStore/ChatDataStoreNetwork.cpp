/*
 * Turns each chat operation into one ConnectionRequest and hands it to the transport for its
 * destination. Apart from getChatReasons and isEligible, which build theirs in place, the public
 * methods pair a create function with a sender: sendToChatService for the chat service, the
 * inherited sendDataStoreRequest for the gateway. Chat-service requests carry their values in the
 * query, and form answers have a body as well. Ids come in as arguments, and only isEligible looks
 * into the session, for the account's types. Answers reach the caller's closures undecoded.
 */
#include "Rizirara/Data/Chat/DataStore/ChatDataStoreNetwork.hpp"

#include <utility>

#include "Rizirara/Data/Chat/DataStore/TouchCommerceConnectionManager.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Data/EndPoint/ChatEndPoint.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Connection/AemConnectionManager.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {

using veltro::ChatEndPoint;
using veltro::ConnectionRequest;
using veltro::VeltroCommonUtils;

namespace {

// The address with its query replaced by the items; empty when it cannot be formed.
std::string withQuery(const std::string& address, const nlohmann::json& items) {
    return VeltroCommonUtils::append(items, address).value_or(std::string());
}

// Turns a missing field into an empty string, so the parameter stays in the query object as text
// instead of being null.
std::string text(const std::optional<std::string>& value) { return value.value_or(std::string()); }

} // namespace

// Each request gets a manager of its own, so a poll and a line sent at the same time share no
// manager object. The manager adds the session's token in addCustomHeaders, which is why the
// chat-service builders here set no Authorization header.
void ChatDataStoreNetwork::sendToChatService(std::shared_ptr<ConnectionRequest> request, Success success,
                                             Failure failure) {
    auto manager = std::make_shared<TouchCommerceConnectionManager>();
    manager->sendRequest(std::move(request), std::move(success), std::move(failure));
}

void ChatDataStoreNetwork::getMessage(const std::string& engagementID, Success success, Failure failure) {
    sendToChatService(createGetMessageRequest(engagementID), std::move(success), std::move(failure));
}

void ChatDataStoreNetwork::getChatReasons(Success success, Failure failure) {
    const auto endpoint = veltro::AemEndPoint::chatIssueTypes(VeltroCommonUtils::getDeviceLocale());
    auto manager = std::make_shared<veltro::AemConnectionManager>();
    manager->sendRequest(ConnectionRequest::make(endpoint.endpointString(), endpoint.method()), std::move(success),
                         std::move(failure));
}

// The caller's closure takes no response, so the wrapper drops the service's answer; an empty
// closure is allowed and is then not called. The session's own fields are cleared elsewhere, by
// ChatRepositoryImpl::killChatSession.
void ChatDataStoreNetwork::endChat(const std::string& engagementID, std::function<void()> success, Failure failure) {
    sendToChatService(
        createEndChatRequest(engagementID),
        [success = std::move(success)](std::shared_ptr<veltro::ConnectionResponse>) {
            if (success) success();
        },
        std::move(failure));
}

void ChatDataStoreNetwork::makeChatEngagementRequest(const std::string& accountId,
                                                     const ChatEngagementRequestEntity& engagementRequestBody,
                                                     Success success, Failure failure) {
    sendDataStoreRequest(createChatEngagementRequest(accountId, engagementRequestBody), std::move(success),
                         std::move(failure));
}

void ChatDataStoreNetwork::dataPass(const DataPassRequestEntity& dataPassRequestEntity, Success success,
                                    Failure failure) {
    sendDataStoreRequest(createGatewayDataPassRequest(dataPassRequestEntity), std::move(success), std::move(failure));
}

// The same request as the other overload with one header more. The header is added after the
// shared builder returns, so address and body cannot drift apart between the two.
void ChatDataStoreNetwork::dataPass(const std::string& channelId, const DataPassRequestEntity& dataPassRequestEntity,
                                    Success success, Failure failure) {
    auto request = createGatewayDataPassRequest(dataPassRequestEntity);
    request->requestCustomHeaders["channelId"] = channelId;
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

void ChatDataStoreNetwork::sendMessageToAgent(const SendMessageRequestEntity& messageEntity, Success success,
                                              Failure failure) {
    sendToChatService(createSendMessageRequest(messageEntity), std::move(success), std::move(failure));
}

void ChatDataStoreNetwork::isEligible(const std::string& accountId, Success success, Failure failure) {
    // There may be no current account. Both parameters are then sent with empty values, and the
    // null pointer is not followed.
    const auto account = veltro::SessionRepository::sharedInstance()->currentAccountData();
    const nlohmann::json query = {{"AT", account ? account->accountType() : std::string()},
                                  {"ST", account ? account->accountSubType() : std::string()}};
    auto request = ConnectionRequest::make(withQuery(ChatEndPoint::eligibility(accountId).endpointString(), query),
                                           veltro::HttpMethod::GET);
    const auto& settings = veltro::BuildSettings::current();
    request->requestCustomHeaders["brandcode"] = settings.chatBrandCode();
    request->requestCustomHeaders["Location"] = settings.chatLocationInfo();
    // Derived from the request's own content type, so the header and the request name the same
    // one. A change to requestContentType has to come before this line to be seen here.
    request->requestCustomHeaders["Content-Type"] = std::string(veltro::contentTypeText(request->requestContentType));
    request->requestCustomHeaders["timezone"] = VeltroCommonUtils::getCurrentTimeDize();
    request->requestCustomHeaders["SessionId"] = settings.chatSessionId();
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

void ChatDataStoreNetwork::dataPassToAgent(const nlohmann::json& params, const nlohmann::json& bodyParams,
                                           Success success, Failure failure) {
    sendToChatService(createDataPassRequest(params, bodyParams), std::move(success), std::move(failure));
}

std::shared_ptr<ConnectionRequest> ChatDataStoreNetwork::createChatEngagementRequest(
    const std::string& accountId, const ChatEngagementRequestEntity& requestEntity) {
    const auto endpoint = ChatEndPoint::chatEngagement(accountId);
    auto request = ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    // getJSONData gives no value when the entity cannot be written. ChatRepositoryImpl tests the
    // same body before it calls, so a request from there has one.
    request->postData = veltro::BaseEntity::getJSONData(requestEntity);
    return request;
}

// A line goes to the address that getMessage polls; the messageText parameter and the POST fixed
// here set it apart. The text travels in the query, not in a body: "Hi" for engagement 42 gives
// engagementID 42, messageText "Hi" and output "json".
std::shared_ptr<ConnectionRequest> ChatDataStoreNetwork::createSendMessageRequest(
    const SendMessageRequestEntity& requestEntity) {
    const auto endpoint = ChatEndPoint::getMessage();
    const nlohmann::json query = {{"engagementID", text(requestEntity.engagementId)},
                                  {"messageText", text(requestEntity.messageText)},
                                  {"output", "json"}};
    return ConnectionRequest::make(withQuery(endpoint.endpointString(), query), veltro::HttpMethod::POST);
}

std::shared_ptr<ConnectionRequest> ChatDataStoreNetwork::createGetMessageRequest(const std::string& engagementID) {
    const auto endpoint = ChatEndPoint::getMessage();
    // nlohmann reads a brace list as an object when each element is a pair that begins with a
    // string. One element of another shape would turn the whole list into an array, with no named
    // parameters.
    const nlohmann::json query = {{"output", "json"}, {"engagementID", engagementID}};
    return ConnectionRequest::make(withQuery(endpoint.endpointString(), query), endpoint.method());
}

// Closing a chat is itself a message: a POST to the polling address with type stateChange and
// state closed. The words sent are the enums' raw values, so editing a raw value changes what the
// service receives.
std::shared_ptr<ConnectionRequest> ChatDataStoreNetwork::createEndChatRequest(const std::string& engagementID) {
    const auto endpoint = ChatEndPoint::getMessage();
    const nlohmann::json query = {{"engagementID", engagementID},
                                  {"messageType", std::string(veltro::rawValue(UserMessageType::stateChange))},
                                  {"state", std::string(veltro::rawValue(ChatState::closed))},
                                  {"output", "json"}};
    return ConnectionRequest::make(withQuery(endpoint.endpointString(), query), veltro::HttpMethod::POST);
}

// params go into the query and bodyParams into the body. ChatRepositoryImpl passes the engagement
// and agent ids as the first and the form's answers as the second.
std::shared_ptr<ConnectionRequest> ChatDataStoreNetwork::createDataPassRequest(const nlohmann::json& params,
                                                                               const nlohmann::json& bodyParams) {
    const auto endpoint = ChatEndPoint::dataPassToAgent();
    auto request = ConnectionRequest::make(withQuery(endpoint.endpointString(), params), endpoint.method());
    request->postDictionary = bodyParams;
    // Matches the test ChatRepositoryImpl makes with formURLEncodedFormat before it calls: answers
    // tested in one encoding have to be sent in that one.
    request->requestContentType = veltro::ContentType::form;
    return request;
}

std::shared_ptr<ConnectionRequest> ChatDataStoreNetwork::createGatewayDataPassRequest(
    const DataPassRequestEntity& dataPassRequestEntity) {
    // Both data passes go to the gateway's path as ChatEndPoint names it,
    // "/api/digital/vova/v1/auth/customer-auth-token/", the one the gateway
    // (and the Sandbox in its place) serves; no other spelling is sent.
    const auto endpoint = ChatEndPoint::dataPass();
    auto request = ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    // ChatRepositoryImpl::sendDataPass tries to write this same dictionary before it calls, so a
    // record coming from there has passed that test.
    request->postDictionary = dataPassRequestEntity.toDictionary();
    return request;
}

} // namespace rizirara
