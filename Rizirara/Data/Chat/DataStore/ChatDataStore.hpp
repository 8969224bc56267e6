#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Chat/Entities/ChatEngagementRequestEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/DataPassRequestEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/SendMessageRequestEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The chat's requests to its three servers; answers go back raw.
class ChatDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~ChatDataStore() = default;
    // Gateway.
    virtual void makeChatEngagementRequest(const std::string& accountId,
                                           const ChatEngagementRequestEntity& engagementRequestBody, Success success,
                                           Failure failure) = 0;
    // Chat service.
    virtual void getMessage(const std::string& engagementID, Success success, Failure failure) = 0;
    virtual void sendMessageToAgent(const SendMessageRequestEntity& messageEntity, Success success,
                                    Failure failure) = 0;
    // Gateway.
    virtual void dataPass(const DataPassRequestEntity& dataPassRequestEntity, Success success, Failure failure) = 0;
    virtual void dataPass(const std::string& channelId, const DataPassRequestEntity& dataPassRequestEntity,
                          Success success, Failure failure) = 0;
    // Chat service; the answer is not read.
    virtual void endChat(const std::string& engagementID, std::function<void()> success, Failure failure) = 0;
    // Chat service: `params` in the query, `bodyParams` as the form body.
    virtual void dataPassToAgent(const nlohmann::json& params, const nlohmann::json& bodyParams, Success success,
                                 Failure failure) = 0;
    // Gateway.
    virtual void isEligible(const std::string& accountId, Success success, Failure failure) = 0;
    // Content server.
    virtual void getChatReasons(Success success, Failure failure) = 0;
};

} // namespace rizirara
