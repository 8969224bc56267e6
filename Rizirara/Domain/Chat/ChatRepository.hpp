/*
 * Describes the chat session as an interface: its state, the setters for that state, and the
 * requests made to the chat service. Requests return nothing and answer through closures, with
 * entities passed as shared pointers. ChatInteractorImpl reaches it through the shared instance of
 * ChatRepositoryImpl, so what one caller sets is seen by all others.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Chat/ChatStatus.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatEngagementEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatReasonsContentEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/EligibleEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/EmailTranscriptEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/MessageEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/SendMessageRequestEntity.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

namespace rizirara {

// The one chat session of the run, as the chat interactor reaches it.
// Operations that need an engagement (and, for form answers, an agent) and
// find none return at once without calling either closure.
class ChatRepository {
public:
    using EngagementBlock = std::function<void(std::shared_ptr<ChatEngagementEntity>)>;
    // Null when the poll answer held no readable message.
    using MessageBlock = std::function<void(std::shared_ptr<MessageEntity>)>;
    using EligibleBlock = std::function<void(std::shared_ptr<EligibleEntity>)>;
    using ReasonsBlock = std::function<void(std::shared_ptr<ChatReasonsContentEntity>)>;

    virtual ~ChatRepository() = default;

    // ChatInteractorImpl asks this before it passes form answers on and before it ends a session.
    virtual bool isChatSessionAlive() const = 0;
    virtual std::string chatIcon() const = 0;
    virtual bool isChatInitiated() const = 0;
    virtual std::string customerName() const = 0;
    virtual bool canModifyUI() const = 0;
    virtual std::string customerEmail() const = 0;
    // The read side of the transcript entity is offered here only; the ChatInteractor interface
    // has just the setter.
    virtual std::shared_ptr<EmailTranscriptEntity> emailTranscriptEntity() const = 0;
    virtual std::string agentCid() const = 0;
    virtual ChatStatus currentChatStatus() const = 0;
    // The token's getter and setter are likewise absent from ChatInteractor, so screens holding
    // that interface cannot reach them.
    virtual std::string accessToken() const = 0;
    virtual void setAccessToken(const std::string& token) = 0;
    virtual void setEmailtranscript(std::shared_ptr<EmailTranscriptEntity> entity) = 0;
    virtual void setChatIconFor(bool newMessage) = 0;
    virtual void setChatStatus(bool initiated) = 0;
    virtual void setCustomer(const std::string& name) = 0;
    virtual void setCustomerEmail(const std::string& email) = 0;
    virtual void setCanModify(bool modify) = 0;
    // An empty optional stands for no live session, so callers should test it before building a
    // request from it.
    virtual std::optional<std::string> getEngagementId() const = 0;
    // Call endChat first when the service has to be told, since the engagement it needs is
    // forgotten here.
    virtual void killChatSession() = 0;
    // Not const, so asking may alter the session; do not assume that two calls in a row give the
    // same answer.
    virtual bool shouldTerminateChat() = 0;
    virtual void resetSystemErrorCount() = 0;
    // The texts come by reference and are the caller's. An implementation that uses them after
    // returning must keep copies.
    virtual void makeChatEngagementRequest(const std::string& mdn, const std::string& reasonCode,
                                           const std::string& message, EngagementBlock success, FailureBlock failure,
                                           ShowStatusBlock showStatusBlock) = 0;
    // Success does not promise a message: its pointer is null when nothing readable came, and the
    // closure has to allow for that.
    virtual void getMessage(MessageBlock success, FailureBlock failure) = 0;
    virtual void sendMessageToAgent(std::shared_ptr<SendMessageRequestEntity> messageEntity, VoidBlock success,
                                    FailureBlock failure) = 0;
    virtual void dataPass(VoidBlock success, FailureBlock failure) = 0;
    // The overload with a channel id and a URL is a separate operation to implement; a class
    // overriding just one of the two dataPass forms stays abstract.
    virtual void dataPass(const std::string& channelId, const std::string& url, VoidBlock success,
                          FailureBlock failure) = 0;
    virtual void endChat(VoidBlock success, FailureBlock failure) = 0;
    virtual void dataPassToAgent(const nlohmann::json& params, VoidBlock success, FailureBlock failure) = 0;
    virtual void isEligible(EligibleBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getChatReasons(ReasonsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
