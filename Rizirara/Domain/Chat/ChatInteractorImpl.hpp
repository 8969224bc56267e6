#pragma once

#include <optional>
#include <string>

#include "Rizirara/Domain/Chat/ChatInteractor.hpp"

namespace rizirara {

// The screens' entry to the live chat. It holds nothing: every call goes to
// the one chat session (ChatRepositoryImpl::sharedInstance()) with the
// caller's own closures, on the caller's thread; only a card's token is asked
// of the payment repository.
class ChatInteractorImpl : public ChatInteractor {
public:
    ChatInteractorImpl() = default;

    bool isChatSessionAlive() const override;
    bool isChatInitiated() const override;
    std::string chatIcon() const override;
    std::string agentCid() const override;
    bool canModifyUI() const override;
    ChatStatus currentChatStatus() const override;
    // "200010" in QA mode, else "4": which e-mail template the transcript request asks for.
    std::string getemailSpecID() const override;
    void killChatSession() override;
    void isEligible(ChatRepository::EligibleBlock success, FailureBlock failure,
                    ShowStatusBlock showStatusBlock) override;
    void makeChatEngagementRequest(const std::string& mdn, const std::string& reasonCode, const std::string& message,
                                   ChatRepository::EngagementBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) override;
    void getMessage(ChatRepository::MessageBlock success, FailureBlock failure) override;
    void sendMessageToAgent(std::shared_ptr<SendMessageRequestEntity> messageEntity, VoidBlock success,
                            FailureBlock failure) override;
    void endChat(VoidBlock success, FailureBlock failure) override;
    void setCustomer(const std::string& name) override;
    void setChatIconFor(bool newMessage) override;
    std::string getCustomerName() const override;
    void setCanModify(bool modify) override;
    void setCustomerEmail(const std::string& email) override;
    std::string getCustomerEmail() const override;
    void setEmailtranscript(std::shared_ptr<EmailTranscriptEntity> entity) override;
    void setChatStatus(bool initiated) override;
    // Sent only while a chat session is alive; otherwise neither closure is called.
    void dataPassToAgent(const nlohmann::json& params, VoidBlock success, FailureBlock failure) override;
    void dataPass(VoidBlock success, FailureBlock failure) override;
    void dataPass(const std::string& channelId, const std::string& url, VoidBlock success,
                  FailureBlock failure) override;
    void getChatReasons(ChatRepository::ReasonsBlock success, FailureBlock failure,
                        ShowStatusBlock showStatusBlock) override;
    void resetSystemErrorCount() override;
    bool shouldTerminateChat() override;
    // "((masked{[" + the value (a text as it is, anything else as its JSON
    // text) + "]}masked))": marks the value as masked data for the agent's side.
    std::string maskDataPass(const nlohmann::json& value) const override;
    // Asks a payment repository of its own, kept until the token or the failure has come.
    void getEphemeralTokenForChat(const std::string& cardNumber, std::function<void(std::string token)> success,
                                  FailureBlock failure) override;

    // Whether sending the same line or answer again cannot mend this failure:
    // the chat service refused it (a client error but a lost sign-in, a
    // time-out or a request to wait), or it is longer than a line can be.
    static bool sendingAgainCannotHelp(const veltro::ErrorEntity& error);

    // The session's engagement id; none while no chat session is alive.
    std::optional<std::string> engagementId() const;
    // The account the live chat was started for; none while no chat session is alive.
    std::optional<std::string> chatAccountId() const;
    // Tells the chat service that a live chat is over and forgets the session
    // (engagement, agent, customer name and e-mail); nothing without one.
    void endChatSession();
};

} // namespace rizirara
