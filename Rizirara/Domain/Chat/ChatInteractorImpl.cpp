/*
 * Passes the screens' chat calls on to the shared ChatRepository, which session() looks up anew
 * for each call. Closures are moved through unchanged, so their answers come straight from the
 * repository. The parts with logic of their own are the choice of e-mail id, the judgement on
 * resending, the masking, the card token and the closing of a session. The card token goes through
 * a payment repository, not the chat session.
 */
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "Rizirara/Data/Chat/Repository/ChatRepositoryImpl.hpp"
#include "Rizirara/Data/Payment/Repository/PaymentRepositoryImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace rizirara {

namespace {

// Asked for at each use and never kept in a member, so several interactors all work on the same
// session and creating or dropping one does not affect the chat.
std::shared_ptr<ChatRepository> session() { return ChatRepositoryImpl::sharedInstance(); }

} // namespace

bool ChatInteractorImpl::isChatSessionAlive() const { return session()->isChatSessionAlive(); }
bool ChatInteractorImpl::isChatInitiated() const { return session()->isChatInitiated(); }
std::string ChatInteractorImpl::chatIcon() const { return session()->chatIcon(); }
std::string ChatInteractorImpl::agentCid() const { return session()->agentCid(); }
bool ChatInteractorImpl::canModifyUI() const { return session()->canModifyUI(); }
ChatStatus ChatInteractorImpl::currentChatStatus() const { return session()->currentChatStatus(); }

// The mode is read at each call, not remembered from construction.
std::string ChatInteractorImpl::getemailSpecID() const {
    return veltro::VeltroCommon::shared()->isQAMode() ? "200010" : "4";
}

void ChatInteractorImpl::killChatSession() { session()->killChatSession(); }

void ChatInteractorImpl::isEligible(ChatRepository::EligibleBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) {
    session()->isEligible(std::move(success), std::move(failure), std::move(showStatusBlock));
}

void ChatInteractorImpl::makeChatEngagementRequest(const std::string& mdn, const std::string& reasonCode,
                                                   const std::string& message,
                                                   ChatRepository::EngagementBlock success, FailureBlock failure,
                                                   ShowStatusBlock showStatusBlock) {
    session()->makeChatEngagementRequest(mdn, reasonCode, message, std::move(success), std::move(failure),
                                         std::move(showStatusBlock));
}

void ChatInteractorImpl::getMessage(ChatRepository::MessageBlock success, FailureBlock failure) {
    session()->getMessage(std::move(success), std::move(failure));
}

void ChatInteractorImpl::sendMessageToAgent(std::shared_ptr<SendMessageRequestEntity> messageEntity,
                                            VoidBlock success, FailureBlock failure) {
    session()->sendMessageToAgent(std::move(messageEntity), std::move(success), std::move(failure));
}

// Needs only the error, no session, hence static. True means a retry is pointless; false means it
// may still succeed.
bool ChatInteractorImpl::sendingAgainCannotHelp(const veltro::ErrorEntity& error) {
    // The too-long code settles the matter before the status is looked at, so the answer does not
    // depend on what status came with it.
    if (error.code == std::optional<std::string>(SendMessageRequestEntity::kTooLongCode)) return true;
    const long long status = error.statusCode;
    // 400 or 404 gives true. 401, 408 and 429 lie in the same range but give false, since the
    // request itself may be fine later. 500 is outside the range and also gives false.
    return status >= 400 && status <= 499 && status != 401 && status != 408 && status != 429;
}

void ChatInteractorImpl::endChat(VoidBlock success, FailureBlock failure) {
    session()->endChat(std::move(success), std::move(failure));
}

void ChatInteractorImpl::setCustomer(const std::string& name) { session()->setCustomer(name); }
void ChatInteractorImpl::setChatIconFor(bool newMessage) { session()->setChatIconFor(newMessage); }
std::string ChatInteractorImpl::getCustomerName() const { return session()->customerName(); }
void ChatInteractorImpl::setCanModify(bool modify) { session()->setCanModify(modify); }
void ChatInteractorImpl::setCustomerEmail(const std::string& email) { session()->setCustomerEmail(email); }
std::string ChatInteractorImpl::getCustomerEmail() const { return session()->customerEmail(); }

void ChatInteractorImpl::setEmailtranscript(std::shared_ptr<EmailTranscriptEntity> entity) {
    session()->setEmailtranscript(std::move(entity));
}

void ChatInteractorImpl::setChatStatus(bool initiated) { session()->setChatStatus(initiated); }

void ChatInteractorImpl::dataPassToAgent(const nlohmann::json& params, VoidBlock success, FailureBlock failure) {
    // Returns silently, so a caller that shows a spinner until a closure runs must check the
    // session itself.
    if (!isChatSessionAlive()) {
        return;
    }
    session()->dataPassToAgent(params, std::move(success), std::move(failure));
}

void ChatInteractorImpl::dataPass(VoidBlock success, FailureBlock failure) {
    session()->dataPass(std::move(success), std::move(failure));
}

void ChatInteractorImpl::dataPass(const std::string& channelId, const std::string& url, VoidBlock success,
                                  FailureBlock failure) {
    session()->dataPass(channelId, url, std::move(success), std::move(failure));
}

void ChatInteractorImpl::getChatReasons(ChatRepository::ReasonsBlock success, FailureBlock failure,
                                        ShowStatusBlock showStatusBlock) {
    session()->getChatReasons(std::move(success), std::move(failure), std::move(showStatusBlock));
}

void ChatInteractorImpl::resetSystemErrorCount() { session()->resetSystemErrorCount(); }
bool ChatInteractorImpl::shouldTerminateChat() { return session()->shouldTerminateChat(); }

// For the text 1234 the result is ((masked{[1234]}masked)); for an object {"a":1} it is
// ((masked{[{"a":1}]}masked)).
std::string ChatInteractorImpl::maskDataPass(const nlohmann::json& value) const {
    // A string is taken raw because dump() would put quotes around it and escape its contents.
    // Other values are dumped compactly on one line, and the replace handler substitutes invalid
    // UTF-8 where the default would throw.
    const std::string text = value.is_string()
                                 ? value.get<std::string>()
                                 : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return "((masked{[" + text + "]}masked))";
}

void ChatInteractorImpl::getEphemeralTokenForChat(const std::string& cardNumber,
                                                  std::function<void(std::string token)> success,
                                                  FailureBlock failure) {
    // The repository is held only by this local pointer, which ends with the method. Wrapping both
    // closures keeps it alive for an answer that comes later, whichever of the two it is.
    auto payments = PaymentRepositoryImpl::make();
    payments->getEphemeralToken(cardNumber, keepingAlive(payments, std::move(success)),
                                keepingAlive(payments, std::move(failure)));
}

std::optional<std::string> ChatInteractorImpl::engagementId() const { return session()->getEngagementId(); }

// engagementAccountId is not part of the ChatRepository interface, so the shared instance is cast
// to its concrete class. If the cast fails, the result is none, just as without an account.
std::optional<std::string> ChatInteractorImpl::chatAccountId() const {
    auto impl = std::dynamic_pointer_cast<ChatRepositoryImpl>(ChatRepositoryImpl::sharedInstance());
    return impl ? impl->engagementAccountId() : std::nullopt;
}

// A second call after the session is gone does nothing, because of the check at the top.
void ChatInteractorImpl::endChatSession() {
    if (!isChatSessionAlive()) return;
    // Must come before killChatSession: ending needs the engagement, and killing forgets it. The
    // empty closures drop the outcome, so the local session is cleared whether or not the service
    // accepts the ending.
    session()->endChat([] {}, [](const auto&) {});
    session()->killChatSession();
}

} // namespace rizirara
