/*
 * Declares the chat operations that screens can call without knowing the session behind them.
 * Plain questions and setters answer directly, while requests report through the closures they are
 * given. Three of the requests also take a ShowStatusBlock. The shown implementation forwards
 * nearly all of this to one shared ChatRepository.
 */
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Chat/ChatRepository.hpp"
#include "Rizirara/Domain/Chat/Entities/EmailTranscriptEntity.hpp"

namespace rizirara {

// Purely abstract: a new method here must also be given a body in ChatInteractorImpl, or that
// class can no longer be created.
class ChatInteractor {
public:
    virtual ~ChatInteractor() = default;

    virtual bool isChatSessionAlive() const = 0;
    virtual bool isChatInitiated() const = 0;
    virtual std::string chatIcon() const = 0;
    virtual std::string agentCid() const = 0;
    virtual bool canModifyUI() const = 0;
    virtual ChatStatus currentChatStatus() const = 0;
    virtual std::string getemailSpecID() const = 0;
    // Takes no closures, so the caller hears of no outcome; endChat below takes both.
    virtual void killChatSession() = 0;
    virtual void isEligible(ChatRepository::EligibleBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) = 0;
    virtual void makeChatEngagementRequest(const std::string& mdn, const std::string& reasonCode,
                                           const std::string& message, ChatRepository::EngagementBlock success,
                                           FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // The message given to success may be null, so the closure must check it before use.
    virtual void getMessage(ChatRepository::MessageBlock success, FailureBlock failure) = 0;
    virtual void sendMessageToAgent(std::shared_ptr<SendMessageRequestEntity> messageEntity, VoidBlock success,
                                    FailureBlock failure) = 0;
    virtual void endChat(VoidBlock success, FailureBlock failure) = 0;
    virtual void setCustomer(const std::string& name) = 0;
    virtual void setChatIconFor(bool newMessage) = 0;
    virtual std::string getCustomerName() const = 0;
    virtual void setCanModify(bool modify) = 0;
    virtual void setCustomerEmail(const std::string& email) = 0;
    virtual std::string getCustomerEmail() const = 0;
    virtual void setEmailtranscript(std::shared_ptr<EmailTranscriptEntity> entity) = 0;
    virtual void setChatStatus(bool initiated) = 0;
    // Success or failure is not certain to follow: without a live session the implementation calls
    // neither.
    virtual void dataPassToAgent(const nlohmann::json& params, VoidBlock success, FailureBlock failure) = 0;
    virtual void dataPass(VoidBlock success, FailureBlock failure) = 0;
    virtual void dataPass(const std::string& channelId, const std::string& url, VoidBlock success,
                          FailureBlock failure) = 0;
    virtual void getChatReasons(ChatRepository::ReasonsBlock success, FailureBlock failure,
                                ShowStatusBlock showStatusBlock) = 0;
    virtual void resetSystemErrorCount() = 0;
    // Not const, unlike the other questions, so an implementation may change its state while
    // answering.
    virtual bool shouldTerminateChat() = 0;
    // Only builds and returns the marked text; sending it is a separate call.
    virtual std::string maskDataPass(const nlohmann::json& value) const = 0;
    // The card tokenizer's token for the number; nothing of the chat session is read or changed.
    virtual void getEphemeralTokenForChat(const std::string& cardNumber, std::function<void(std::string token)> success,
                                          FailureBlock failure) = 0;
};

} // namespace rizirara
