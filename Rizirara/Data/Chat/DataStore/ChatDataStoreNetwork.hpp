/*
 * Declares the network implementation of the chat's store: the overrides are the operations
 * ChatRepositoryImpl calls, and the private static functions build and send what they need.
 * Results come back through the closures in the transport's own types, and the repository decodes
 * them. The class adds no fields of its own, so ChatRepositoryImpl can hold one instance and let
 * its closures copy the pointer.
 */
#pragma once

#include <memory>
#include <string>

#include "Rizirara/Data/Chat/DataStore/ChatDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// Eligibility, engagement and the data passes go to the gateway; polls, lines,
// the end of a chat and form answers to the chat service through
// TouchCommerceConnectionManager; the chat reasons to the content server.
// A chat-service address whose query cannot be formed is sent empty, so the
// transport fails it.
class ChatDataStoreNetwork : public veltro::BaseDataStore, public ChatDataStore {
public:
    ChatDataStoreNetwork() = default;

    void getMessage(const std::string& engagementID, Success success, Failure failure) override;
    void getChatReasons(Success success, Failure failure) override;
    // Success takes no argument here, unlike in the other calls: the content of the answer is
    // dropped.
    void endChat(const std::string& engagementID, std::function<void()> success, Failure failure) override;
    void makeChatEngagementRequest(const std::string& accountId,
                                   const ChatEngagementRequestEntity& engagementRequestBody, Success success,
                                   Failure failure) override;
    void dataPass(const DataPassRequestEntity& dataPassRequestEntity, Success success, Failure failure) override;
    void dataPass(const std::string& channelId, const DataPassRequestEntity& dataPassRequestEntity, Success success,
                  Failure failure) override;
    void sendMessageToAgent(const SendMessageRequestEntity& messageEntity, Success success,
                            Failure failure) override;
    void isEligible(const std::string& accountId, Success success, Failure failure) override;
    // Both arguments are json, so the compiler does not catch a swap of query values and body
    // values.
    void dataPassToAgent(const nlohmann::json& params, const nlohmann::json& bodyParams, Success success,
                         Failure failure) override;

private:
    // The create functions only build. Nothing is sent until the result reaches a sender, and
    // until then the caller may add headers to it, as dataPass with a channel does.
    static std::shared_ptr<veltro::ConnectionRequest> createChatEngagementRequest(
        const std::string& accountId, const ChatEngagementRequestEntity& requestEntity);
    static std::shared_ptr<veltro::ConnectionRequest> createSendMessageRequest(
        const SendMessageRequestEntity& requestEntity);
    static std::shared_ptr<veltro::ConnectionRequest> createGetMessageRequest(const std::string& engagementID);
    static std::shared_ptr<veltro::ConnectionRequest> createEndChatRequest(const std::string& engagementID);
    static std::shared_ptr<veltro::ConnectionRequest> createDataPassRequest(const nlohmann::json& params,
                                                                            const nlohmann::json& bodyParams);
    static std::shared_ptr<veltro::ConnectionRequest> createGatewayDataPassRequest(
        const DataPassRequestEntity& dataPassRequestEntity);
    static void sendToChatService(std::shared_ptr<veltro::ConnectionRequest> request, Success success,
                                  Failure failure);
};

} // namespace rizirara
