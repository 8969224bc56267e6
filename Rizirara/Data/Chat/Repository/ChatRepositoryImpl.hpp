#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Rizirara/Data/Chat/DataStore/ChatDataStore.hpp"
#include "Rizirara/Domain/Chat/ChatRepository.hpp"
#include "Rizirara/Domain/Chat/Entities/DataPassRequestEntity.hpp"

namespace rizirara {

// The chat session of the run and every network call of the chat: the
// engagement and agent it holds, the customer's name and e-mail address, its
// status, the chat service's access token and the count of failures in a row.
// The screens use it on the main queue while the background poll's answers
// arrive on other threads: every field is read and written under one lock,
// and no callback runs while it is held. Callbacks run on the thread where
// the answer arrived. An answer handled by the session keeps it alive until
// it has been handled.
//
// The fields have no general write accessors: each is written only by its
// named setter or by a chat answer, so every write goes through the lock and
// no caller can leave the session half changed.
class ChatRepositoryImpl : public ChatRepository, public std::enable_shared_from_this<ChatRepositoryImpl> {
public:
    // Made on first use, once, also under concurrent first use; never released.
    static std::shared_ptr<ChatRepository> sharedInstance();

    bool isChatSessionAlive() const override;
    std::string chatIcon() const override;
    bool isChatInitiated() const override;
    std::string customerName() const override;
    bool canModifyUI() const override;
    std::string customerEmail() const override;
    std::shared_ptr<EmailTranscriptEntity> emailTranscriptEntity() const override;
    std::string agentCid() const override;
    ChatStatus currentChatStatus() const override;
    std::string accessToken() const override;
    std::optional<std::string> agentID() const;
    std::optional<std::string> getEngagementId() const override;
    // The account whose sign-in asked for the live engagement; none without one.
    std::optional<std::string> engagementAccountId() const;
    int systemErrorCount() const;

    void setAccessToken(const std::string& token) override;
    void setEmailtranscript(std::shared_ptr<EmailTranscriptEntity> entity) override;
    void setChatIconFor(bool newMessage) override;
    void setChatStatus(bool initiated) override;
    void setCustomer(const std::string& name) override;
    void setCustomerEmail(const std::string& email) override;
    void setCanModify(bool modify) override;
    // Forgets the engagement, agent, customer, status, failure count and
    // transcript request; keeps the icon, the UI flag and the access token.
    // Sends nothing.
    void killChatSession() override;
    // True once five failures in a row were counted (the sixth call and on);
    // otherwise counts one more and answers false.
    bool shouldTerminateChat() override;
    void resetSystemErrorCount() override;
    // A queued engagement status makes the session queued; a message state
    // then decides (closed, active, queued; a typing notice changes nothing).
    void setCurrentStatus(std::optional<ChatEngagementEntity::EngagementStatus> engagementStatus,
                          std::optional<MessageState> messageState);

    // The configured opening line ("chat_default_message") takes the
    // customer's name at this call in place of its first "%@"; the rest of the
    // text is kept as it is. The body is built now; a body that cannot be
    // written fails with error_INTERNAL before the status block. An answer
    // without the chat service's access token fails with error_INTERNAL and
    // changes nothing: neither the engagement, the token, the status nor the
    // cached engagement answer.
    void makeChatEngagementRequest(const std::string& mdn, const std::string& reasonCode, const std::string& message,
                                   EngagementBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) override;
    // One poll (also without an engagement, with an empty id). The first
    // message in state ASSIGNED with an agent id keeps the agent and starts a
    // data pass whose outcome is ignored. The answer is read on a global
    // queue: `success` is called there. A line longer than kLongestKeptLine
    // is passed on cut.
    void getMessage(MessageBlock success, FailureBlock failure) override;
    // The longest text of a polled line passed on (bytes, cut where a
    // character starts): far more than a chat bubble shows.
    static constexpr std::size_t kLongestKeptLine = 64 * 1024;
    void sendMessageToAgent(std::shared_ptr<SendMessageRequestEntity> messageEntity, VoidBlock success,
                            FailureBlock failure) override;
    void dataPass(VoidBlock success, FailureBlock failure) override;
    // The data pass named by a link the agent sent ("sessionId", "agentId",
    // "userId", "messageId"); the session's own ids are not used. The link
    // comes as its text, not a parsed address: the agent's link arrives as
    // text in the chat, and `getQueryItems` is where it is parsed and where a
    // link that does not parse becomes the failure.
    void dataPass(const std::string& channelId, const std::string& url, VoidBlock success,
                  FailureBlock failure) override;
    void endChat(VoidBlock success, FailureBlock failure) override;
    // A form answer; a body that cannot be written fails with error_INTERNAL.
    void dataPassToAgent(const nlohmann::json& params, VoidBlock success, FailureBlock failure) override;
    void isEligible(EligibleBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getChatReasons(ReasonsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    // The CID at the end of the agent's last name: the piece after the last
    // "_", when it is 8 to 10 characters long and numeric.
    static std::optional<std::string> getAgentCidFrom(const std::optional<std::string>& lastName);

    const std::shared_ptr<ChatDataStore> dataStore;

private:
    static constexpr int CHAT_SYSTEM_FAILURES_MAX_COUNT = 5;
    static constexpr const char* CHAT_SURVEY_DEFAULT_AGENTID = "999999999";
    static constexpr const char* BUSINESS_RULE_ID = "70010";
    static constexpr const char* BUSINESS_RULE_NAME = "VLT-CR-APPCHAT-R-ContactUs";

    using QueryItems = std::vector<std::pair<std::string, std::optional<std::string>>>;

    ChatRepositoryImpl();

    static std::string openingLine(const std::string& configured, const std::string& name);
    static DataPassAuthType currentAuthType();
    static std::optional<std::string> deviceSessionBAN();
    // The link's query items; on failure `failure` has been told and nothing is given.
    static std::optional<QueryItems> getQueryItems(const std::string& url, const FailureBlock& failure);
    void sendDataPass(const std::optional<std::string>& channelId, const DataPassRequestEntity& record,
                      VoidBlock success, FailureBlock failure);
    void engagementAnswered(const std::shared_ptr<veltro::ConnectionResponse>& response, const std::string& accountId,
                            const EngagementBlock& success, const FailureBlock& failure);
    void messageArrived(const std::shared_ptr<veltro::ConnectionResponse>& response, const MessageBlock& success);
    void applyStatus(std::optional<ChatEngagementEntity::EngagementStatus> engagementStatus,
                     std::optional<MessageState> messageState);

    // The background poll's answer updates the status, the agent and the CID
    // off the window's thread while the screens read and set the same fields
    // on it; every field below is read and written under this lock.
    mutable std::mutex mutex_;
    std::string chatIcon_ = "chat-icon-active";
    bool isChatInitiated_ = false;
    std::optional<std::string> engagementID_;
    std::string customerName_;
    std::string customerEmail_;
    int systemErrorCount_ = 0;
    std::shared_ptr<EmailTranscriptEntity> emailTranscriptEntity_;
    ChatStatus currentChatStatus_ = ChatStatus::inactive;
    bool canModifyUI_ = true;
    std::string agentCid_ = CHAT_SURVEY_DEFAULT_AGENTID;
    std::string accessToken_;
    std::optional<std::string> agentID_;
    // The account the live engagement was asked for, kept so that a sign-in
    // as another account on this desktop ends a chat that is not its own.
    std::optional<std::string> engagementAccountId_;
};

} // namespace rizirara
