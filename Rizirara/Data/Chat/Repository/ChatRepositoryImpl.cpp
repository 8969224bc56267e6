/*
 * Holds the state of the one chat session and makes its network calls. sharedInstance hands out a
 * single object, and mutex_ guards its fields, because network answers write the fields that the
 * accessors read. An accepted engagement stores id, account and token for the calls that follow; a
 * poll that brings an assigned agent stores the agent's id and starts a data pass by itself.
 * killChatSession clears the engagement and what belongs to it. Closures are called after the lock
 * is released, and calls that need an engagement but find none return without calling either
 * closure.
 */
#include "Rizirara/Data/Chat/Repository/ChatRepositoryImpl.hpp"

#include <utility>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Text/PercentEncoding.hpp"
#include "Rizirara/Data/Accounts/AccountsRepositoryImpl.hpp"
#include "Rizirara/Data/Chat/DataStore/ChatDataStoreNetwork.hpp"
#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Domain/Chat/Entities/EligibleEntity.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Errors/MuleErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/URLComponents.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {

using veltro::CacheNames;
using veltro::ConnectionErrorResponse;
using veltro::ConnectionResponse;
using veltro::ErrorConstants;

namespace {

// The names a data-pass link may carry.
enum class UrlQueryParameter { userId, sessionId, messageId, agentId, liCallbackUrl, unknown };

// Names are matched exactly, and case counts: "userId" is known, "userid" is not. The callback is
// called "licallback" in a link, unlike its enumerator.
UrlQueryParameter parameterNamed(const std::string& name) {
    if (name == "userId") return UrlQueryParameter::userId;
    if (name == "sessionId") return UrlQueryParameter::sessionId;
    if (name == "messageId") return UrlQueryParameter::messageId;
    if (name == "agentId") return UrlQueryParameter::agentId;
    if (name == "licallback") return UrlQueryParameter::liCallbackUrl;
    return UrlQueryParameter::unknown;
}

// Adapts a caller's failure closure to the transport's, reading the transport error into an
// ErrorEntity on the way. A null closure is accepted, so callers need not test theirs before
// wrapping it.
veltro::ConnectionManager::FailureBlock gatewayFailure(FailureBlock failure) {
    return [failure = std::move(failure)](std::shared_ptr<ConnectionErrorResponse> error) {
        if (failure) failure(RepositoryErrors::gateway(error));
    };
}

// What the customer sent (a line, a form's answer) and the chat service did
// not take: its error answer as the gateway's is read, with the answer's
// status kept where the body is none the gateway writes (an empty 400 of the
// service's own front end): the chat tells a line the service refused, which
// a second send cannot bring, from one lost on the way.
veltro::ConnectionManager::FailureBlock sendingFailure(FailureBlock failure) {
    return [failure = std::move(failure)](std::shared_ptr<ConnectionErrorResponse> error) {
        if (!failure) return;
        auto read = RepositoryErrors::gateway(error);
        // The error or its connectionResponse may be null. There is then no status to keep, and
        // the error goes on as it was read.
        if (error && error->connectionResponse && !std::dynamic_pointer_cast<veltro::MuleErrorEntity>(read)) {
            read->statusCode = error->connectionResponse->status;
        }
        failure(std::move(read));
    };
}

std::shared_ptr<ErrorEntity> internal(const std::string& message) {
    return std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL, std::nullopt, message);
}

} // namespace

std::shared_ptr<ChatRepository> ChatRepositoryImpl::sharedInstance() {
    // A function-local static is built once, on first use, even when several threads arrive
    // together. The object has to be owned by a shared_ptr, because getMessage and
    // makeChatEngagementRequest call shared_from_this, which throws on an object that is not.
    static const std::shared_ptr<ChatRepository> instance(new ChatRepositoryImpl());
    return instance;
}

ChatRepositoryImpl::ChatRepositoryImpl() : dataStore(std::make_shared<ChatDataStoreNetwork>()) {}

// ---- The session's fields

bool ChatRepositoryImpl::isChatSessionAlive() const { return getEngagementId().has_value(); }

// The string is copied while the lock is held, as the return value is made before the guard is
// destroyed. The other string accessors work the same way, so later writes do not touch what a
// caller got.
std::string ChatRepositoryImpl::chatIcon() const {
    std::lock_guard lock(mutex_);
    return chatIcon_;
}

bool ChatRepositoryImpl::isChatInitiated() const {
    std::lock_guard lock(mutex_);
    return isChatInitiated_;
}

std::string ChatRepositoryImpl::customerName() const {
    std::lock_guard lock(mutex_);
    return customerName_;
}

bool ChatRepositoryImpl::canModifyUI() const {
    std::lock_guard lock(mutex_);
    return canModifyUI_;
}

std::string ChatRepositoryImpl::customerEmail() const {
    std::lock_guard lock(mutex_);
    return customerEmail_;
}

// The lock covers the pointer, not the record behind it: the caller shares the record with the
// session, and PostChatRepositoryImpl writes into it. After killChatSession this is null until
// setEmailtranscript gives a new one.
std::shared_ptr<EmailTranscriptEntity> ChatRepositoryImpl::emailTranscriptEntity() const {
    std::lock_guard lock(mutex_);
    return emailTranscriptEntity_;
}

std::string ChatRepositoryImpl::agentCid() const {
    std::lock_guard lock(mutex_);
    return agentCid_;
}

ChatStatus ChatRepositoryImpl::currentChatStatus() const {
    std::lock_guard lock(mutex_);
    return currentChatStatus_;
}

// TouchCommerceConnectionManager asks for this on its way to the chat service and leaves its
// headers out when no token is held.
std::string ChatRepositoryImpl::accessToken() const {
    std::lock_guard lock(mutex_);
    return accessToken_;
}

std::optional<std::string> ChatRepositoryImpl::agentID() const {
    std::lock_guard lock(mutex_);
    return agentID_;
}

// The presence of this id is what makes a session alive: isChatSessionAlive tests nothing else.
std::optional<std::string> ChatRepositoryImpl::getEngagementId() const {
    std::lock_guard lock(mutex_);
    return engagementID_;
}

// Id and account are looked at under one lock, so the account is given only while its engagement
// exists.
std::optional<std::string> ChatRepositoryImpl::engagementAccountId() const {
    std::lock_guard lock(mutex_);
    if (!engagementID_) return std::nullopt;
    return engagementAccountId_;
}

int ChatRepositoryImpl::systemErrorCount() const {
    std::lock_guard lock(mutex_);
    return systemErrorCount_;
}

void ChatRepositoryImpl::setAccessToken(const std::string& token) {
    std::lock_guard lock(mutex_);
    accessToken_ = token;
}

void ChatRepositoryImpl::setEmailtranscript(std::shared_ptr<EmailTranscriptEntity> entity) {
    std::lock_guard lock(mutex_);
    emailTranscriptEntity_ = std::move(entity);
}

void ChatRepositoryImpl::setChatIconFor(bool newMessage) {
    std::lock_guard lock(mutex_);
    chatIcon_ = newMessage ? "chat-icon-active-notification" : "chat-icon-active";
}

// Sets the initiated flag only. currentChatStatus_ is changed through setCurrentStatus and by the
// network answers.
void ChatRepositoryImpl::setChatStatus(bool initiated) {
    std::lock_guard lock(mutex_);
    isChatInitiated_ = initiated;
}

void ChatRepositoryImpl::setCustomer(const std::string& name) {
    std::lock_guard lock(mutex_);
    customerName_ = name;
}

void ChatRepositoryImpl::setCustomerEmail(const std::string& email) {
    std::lock_guard lock(mutex_);
    customerEmail_ = email;
}

void ChatRepositoryImpl::setCanModify(bool modify) {
    std::lock_guard lock(mutex_);
    canModifyUI_ = modify;
}

// Clears everything in one locked step, so methods that copy two ids together, such as dataPass,
// do not find one of them removed and the other left. It tells the chat service nothing; endChat
// does that. agentCid_ goes back to its default because it is a plain string, with no state for
// "none".
void ChatRepositoryImpl::killChatSession() {
    std::lock_guard lock(mutex_);
    engagementID_.reset();
    isChatInitiated_ = false;
    currentChatStatus_ = ChatStatus::inactive;
    agentCid_ = CHAT_SURVEY_DEFAULT_AGENTID;
    customerEmail_.clear();
    customerName_.clear();
    agentID_.reset();
    engagementAccountId_.reset();
    systemErrorCount_ = 0;
    emailTranscriptEntity_.reset();
}

// Counts and tests in one step, so asking has an effect. If the limit were 3, the calls would
// return false, false, false, and then true without counting further, until resetSystemErrorCount
// or killChatSession sets the count back to zero.
bool ChatRepositoryImpl::shouldTerminateChat() {
    std::lock_guard lock(mutex_);
    if (systemErrorCount_ >= CHAT_SYSTEM_FAILURES_MAX_COUNT) {
        return true;
    }
    ++systemErrorCount_;
    return false;
}

void ChatRepositoryImpl::resetSystemErrorCount() {
    std::lock_guard lock(mutex_);
    systemErrorCount_ = 0;
}

void ChatRepositoryImpl::setCurrentStatus(std::optional<ChatEngagementEntity::EngagementStatus> engagementStatus,
                                          std::optional<MessageState> messageState) {
    std::lock_guard lock(mutex_);
    applyStatus(engagementStatus, messageState);
}

// Call it with mutex_ held: it does not lock, so that callers can change other fields in the same
// step. The message state is applied last and wins when both are given: Queued together with
// ASSIGNED ends as active.
void ChatRepositoryImpl::applyStatus(std::optional<ChatEngagementEntity::EngagementStatus> engagementStatus,
                                     std::optional<MessageState> messageState) {
    // Of the engagement statuses only Queued changes anything. An empty optional compares unequal
    // to a value, so a missing status passes through.
    if (engagementStatus == ChatEngagementEntity::EngagementStatus::Queued) {
        currentChatStatus_ = ChatStatus::queued;
    }
    if (!messageState) {
        return;
    }
    switch (*messageState) {
        case MessageState::CLOSED: currentChatStatus_ = ChatStatus::closed; break;
        case MessageState::ASSIGNED:
        case MessageState::TRANSFER: currentChatStatus_ = ChatStatus::active; break;
        case MessageState::QUEUED: currentChatStatus_ = ChatStatus::queued; break;
        // Typing says nothing about the stage of the chat, so the status stays as it was.
        case MessageState::AGENT_IS_TYPING: break;
    }
}

// Takes the piece after the last underscore: "Lee_12345678" gives "12345678". Without an
// underscore the whole name is tested. The piece must be numeric and 8 to 10 characters long, so
// "Lee_1234567", with 7, gives nothing. It touches no fields, which lets messageArrived call it
// while holding the lock.
std::optional<std::string> ChatRepositoryImpl::getAgentCidFrom(const std::optional<std::string>& lastName) {
    if (!lastName) {
        return std::nullopt;
    }
    const auto underscore = lastName->rfind('_');
    std::string piece = underscore == std::string::npos ? *lastName : lastName->substr(underscore + 1);
    if (piece.size() < 8 || piece.size() > 10 || !veltro::isNumeric(piece)) {
        return std::nullopt;
    }
    return piece;
}

// ---- Network calls

std::string ChatRepositoryImpl::openingLine(const std::string& configured, const std::string& name) {
    // Only the first "%@" is replaced. For "Hi %@!" and "Ana", at is 3: "Hi ", the name and the
    // text from index 5 give "Hi Ana!". A line without the mark is used unchanged.
    const auto at = configured.find("%@");
    if (at == std::string::npos) {
        return configured;
    }
    return configured.substr(0, at) + name + configured.substr(at + 2);
}

// Asked again for each data pass, so a login or logout during the chat shows in the next one.
DataPassAuthType ChatRepositoryImpl::currentAuthType() {
    return veltro::SessionRepository::sharedInstance()->getLoginSession() ? DataPassAuthType::USER
                                                                            : DataPassAuthType::DEVICE;
}

std::optional<std::string> ChatRepositoryImpl::deviceSessionBAN() {
    auto data = veltro::SessionRepository::sharedInstance()->getMagAccountData();
    if (!data) {
        return std::nullopt;
    }
    return data->accountId();
}

void ChatRepositoryImpl::getChatReasons(ReasonsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    CachedGatewayRead<std::shared_ptr<ChatReasonsContentEntity>> read;
    read.name = CacheNames::chatIssueReasons;
    read.keySuffix = "";
    read.lifetime = decltype(read)::Lifetime::content;
    read.requiresSession = false;
    read.function = "getChatReasons(success:failure:showStatusBlock:)";
    // The null pointer is turned into nullopt on purpose: an optional that holds a null pointer
    // still has a value and would pass for a decoded answer.
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<ChatReasonsContentEntity>> {
        if (auto entity = veltro::BaseEntity::parse<ChatReasonsContentEntity>(body)) {
            return entity;
        }
        return std::nullopt;
    };
    // The closure holds its own copy of the store's pointer, so it does not depend on this object
    // staying alive.
    read.send = [store = dataStore](auto sent, auto failed) { store->getChatReasons(std::move(sent), std::move(failed)); };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void ChatRepositoryImpl::isEligible(EligibleBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // Taken once and used for the lookup, the key and the request, so a switch of account in
    // between cannot put one account's answer under another's key.
    const std::string accountId = AccountsRepositoryImpl().getCurrentAccountId();
    // The account's answer kept in memory answers at once; an entry that does
    // not read counts as none, and the gateway is asked.
    if (auto cached = EligibleEntity::getFromCache(accountId)) {
        // A hit calls success on the caller's thread, before isEligible returns, and
        // showStatusBlock is not used.
        if (success) success(std::move(cached));
        return;
    }
    CachedGatewayRead<std::shared_ptr<EligibleEntity>> read;
    read.name = CacheNames::chatEligibility;
    read.keySuffix = accountId;
    read.inMemory = true;
    // Looked up above; the read only asks and stores.
    read.readsCache = false;
    read.store = decltype(read)::Store::beforeDecoding;
    read.requiresSession = false;
    read.function = "isEligible(success:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<EligibleEntity>> {
        if (auto entity = EligibleEntity::parse(body)) {
            return entity;
        }
        return std::nullopt;
    };
    read.send = [store = dataStore, accountId](auto sent, auto failed) {
        store->isEligible(accountId, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void ChatRepositoryImpl::makeChatEngagementRequest(const std::string& mdn, const std::string& reasonCode,
                                                   const std::string& message, EngagementBlock success,
                                                   FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // customerName() takes the lock and returns a copy, so setCustomer has to come before this
    // call for the name to appear in the opener.
    const std::string opener =
        openingLine(veltro::ConfigManager().getStringValueForKey("chat_default_message"), customerName());
    const std::string launchType = veltro::VeltroCommonUtils::isIpad() ? "DTT" : "DTSP";
    auto body = std::make_shared<ChatEngagementRequestEntity>(mdn, BUSINESS_RULE_ID, BUSINESS_RULE_NAME, message,
                                                              opener, reasonCode, launchType);
    // A body that cannot be written (text that is not UTF-8) would go as a
    // POST without a body, a request for a chat with no line, reason or
    // number in it; it is refused here, before anything is shown or sent.
    if (!veltro::BaseEntity::getJSONData(*body)) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // Shared by the two closures below: sending fills it in, and the answer stores that same
    // account beside the engagement. Asking for the current account again on the answer could give
    // a different one.
    auto accountId = std::make_shared<std::string>();
    GatewayWrite::run(
        [store = dataStore, body, accountId](auto sent, auto failed) {
            *accountId = AccountsRepositoryImpl().getCurrentAccountId();
            store->makeChatEngagementRequest(*accountId, *body, std::move(sent), std::move(failed));
        },
        [self = shared_from_this(), accountId, success, failure](std::shared_ptr<ConnectionResponse> response) {
            self->engagementAnswered(response, *accountId, success, failure);
        },
        failure, showStatusBlock);
}

void ChatRepositoryImpl::engagementAnswered(const std::shared_ptr<ConnectionResponse>& response,
                                            const std::string& accountId, const EngagementBlock& success,
                                            const FailureBlock& failure) {
    auto entity = veltro::BaseEntity::parse<ChatEngagementEntity>(response ? response->data : std::string());
    if (!entity) {
        RepositoryErrors::logUndecodable("makeChatEngagementRequest(mdn:reasonCode:message:success:failure:showStatusBlock:)");
        if (failure) failure(RepositoryErrors::parser());
        return;
    }
    // Without the chat service's token the engagement cannot be used: the
    // current one, its token and the cached answer stay as they were. Taking
    // its id anyway would call a refused chat alive, so the chat icon and the
    // background poll would run for a chat no agent can join, and every poll
    // would carry the previous engagement's token.
    if (!entity->nuance_access_token || entity->nuance_access_token->empty()) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    GatewayCache::saveMemory(CacheNames::engagement, "", *response);
    {
        // Id and account change in one locked step, so engagementAccountId cannot pair the new
        // engagement with the old account, and applyStatus relies on the lock being held. The
        // scope ends before success is called, because that closure may use accessors that lock
        // again.
        std::lock_guard lock(mutex_);
        engagementID_ = entity->engagementID;
        engagementAccountId_ = accountId;
        accessToken_ = *entity->nuance_access_token;
        applyStatus(entity->status, std::nullopt);
    }
    if (success) success(entity);
}

// A missing engagement does not stop the poll. Success is called from a background queue, while
// failure comes straight from the transport's callback. The closures hold self, so the repository
// lives until the answer has been read.
void ChatRepositoryImpl::getMessage(MessageBlock success, FailureBlock failure) {
    dataStore->getMessage(
        getEngagementId().value_or(""),
        [self = shared_from_this(), success](std::shared_ptr<ConnectionResponse> response) {
            // An agent's line may be megabytes long: it is read away from the
            // window's thread, and the callers go back to it themselves.
            platform::DispatchQueue::global(platform::QualityOfService::userInitiated)
                ->async([self, response, success] { self->messageArrived(response, success); });
        },
        gatewayFailure(std::move(failure)));
}

// An answer that does not parse reaches success as a null message and does not go to failure, so
// callers have to test the pointer.
void ChatRepositoryImpl::messageArrived(const std::shared_ptr<ConnectionResponse>& response,
                                        const MessageBlock& success) {
    auto message = MessageEntity::parse(response ? response->data : std::string());
    if (!message) {
        if (success) success(nullptr);
        return;
    }
    // No conversation shows more of a line than a bubble lays out, a small
    // part of this; the rest is left here, away from the window's thread.
    if (message->messageText.size() > kLongestKeptLine) {
        // Moves the cut back to the start of a character. Bytes inside a UTF-8 character have the
        // form 10xxxxxx, which the mask 0xC0 finds. If the cut falls on the 82 of E2 82 AC, end
        // steps back once to E2 and the whole character is dropped. Cutting inside it would leave
        // text that is not valid UTF-8. Reading at end is in range because the text is longer than
        // the limit.
        std::size_t end = kLongestKeptLine;
        while (end > 0 && (static_cast<unsigned char>(message->messageText[end]) & 0xC0) == 0x80) --end;
        message->messageText.resize(end);
    }
    bool agentAssigned = false;
    {
        std::lock_guard lock(mutex_);
        if (message->state) {
            applyStatus(std::nullopt, message->state);
        }
        // Both conditions are needed: an agent id that comes with another state, such as TRANSFER,
        // is not stored and starts no data pass.
        if (message->agentID && message->state == MessageState::ASSIGNED) {
            agentID_ = message->agentID;
            agentAssigned = true;
        }
        if (message->agentLastName) {
            // A last name without a usable id sets the default and does not keep the previous
            // agent's. A message with no last name leaves agentCid_ alone.
            agentCid_ = getAgentCidFrom(message->agentLastName).value_or(CHAT_SURVEY_DEFAULT_AGENTID);
        }
    }
    if (agentAssigned) {
        // Runs after the locked scope because dataPass takes the lock itself, and after agentID_
        // is stored because dataPass reads it from there. The closures are empty, so the outcome
        // is not reported and the message is delivered either way.
        dataPass([] {}, [](std::shared_ptr<ErrorEntity>) {});
    }
    if (success) success(message);
}

void ChatRepositoryImpl::sendMessageToAgent(std::shared_ptr<SendMessageRequestEntity> messageEntity,
                                            VoidBlock success, FailureBlock failure) {
    // Without an engagement or a message nothing is sent and neither closure is called, unlike the
    // refusal of a long line below, which is reported.
    const auto engagement = getEngagementId();
    if (!engagement || !messageEntity) {
        return;
    }
    // A line longer than the service carries is refused here, whoever sends it.
    if (!SendMessageRequestEntity::fits(messageEntity->messageText.value_or(""))) {
        if (failure) {
            failure(std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_INTERNAL,
                                                          std::string(SendMessageRequestEntity::kTooLongCode),
                                                          "The message is longer than a chat line can be."));
        }
        return;
    }
    // Writes into the caller's own object: an engagement id it already had is replaced by the
    // current one.
    messageEntity->engagementId = *engagement;
    dataStore->sendMessageToAgent(
        *messageEntity, [success](std::shared_ptr<ConnectionResponse>) { if (success) success(); },
        sendingFailure(std::move(failure)));
}

void ChatRepositoryImpl::dataPass(VoidBlock success, FailureBlock failure) {
    std::optional<std::string> engagement;
    std::optional<std::string> agent;
    {
        // Both ids are copied under one lock so that they belong to the same chat. Only the
        // engagement is required; a missing agent does not hold the data pass back.
        std::lock_guard lock(mutex_);
        engagement = engagementID_;
        agent = agentID_;
    }
    if (!engagement) {
        return;
    }
    sendDataPass(std::nullopt,
                 DataPassRequestEntity(*engagement, agent.value_or(""), currentAuthType(), deviceSessionBAN()),
                 std::move(success), std::move(failure));
}

// Sends the data pass that a link describes. Session and agent ids come from the link's query, so
// no engagement is needed here; the auth type and the account still come from the login state.
void ChatRepositoryImpl::dataPass(const std::string& channelId, const std::string& url, VoidBlock success,
                                  FailureBlock failure) {
    // getQueryItems has already called failure when it returns nothing, so a call here would
    // report the error twice.
    auto items = getQueryItems(url, failure);
    if (!items) {
        return;
    }
    std::string sessionId;
    std::string agentId;
    std::optional<std::string> userId;
    std::optional<std::string> messageId;
    // A later item overwrites an earlier one: "sessionId=1&sessionId=2" leaves 2. An item without
    // "=" has no value, and userId and messageId keep that as absent.
    for (const auto& [name, value] : *items) {
        switch (parameterNamed(name)) {
            case UrlQueryParameter::userId: userId = value; break;
            case UrlQueryParameter::sessionId: sessionId = value.value_or(""); break;
            case UrlQueryParameter::messageId: messageId = value; break;
            case UrlQueryParameter::agentId: agentId = value.value_or(""); break;
            case UrlQueryParameter::liCallbackUrl:
            case UrlQueryParameter::unknown:
                // Only the parameter's name is logged, not its value, and the data pass goes on
                // without it.
                veltro::showDebugMessage("Warning: unhandled query parameter - " + name);
                break;
        }
    }
    sendDataPass(channelId,
                 DataPassRequestEntity(sessionId, agentId, currentAuthType(), deviceSessionBAN(), userId, messageId),
                 std::move(success), std::move(failure));
}

// Splits the query first and decodes afterwards, so an encoded separator inside a value survives:
// "a=1%262&b" gives a with "1&2" and b with no value. An address that does not parse, or has no
// query, is reported through failure.
std::optional<ChatRepositoryImpl::QueryItems> ChatRepositoryImpl::getQueryItems(const std::string& url,
                                                                               const FailureBlock& failure) {
    auto components = veltro::URLComponents::parse(url);
    if (!components) {
        if (failure) failure(internal("Error submitting login data. No Components available."));
        return std::nullopt;
    }
    if (!components->query) {
        if (failure) failure(internal("Error submitting login data.  No query items available."));
        return std::nullopt;
    }
    QueryItems items;
    const std::string& query = *components->query;
    std::size_t start = 0;
    // The comparison includes the end so that a trailing "&" yields one more, nameless item. For
    // "a=1&", of size 4, start becomes 4, an empty field is read, and start becomes 5 and ends the
    // loop.
    while (!query.empty() && start <= query.size()) {
        auto end = query.find('&', start);
        if (end == std::string::npos) {
            end = query.size();
        }
        const std::string field = query.substr(start, end - start);
        const auto eq = field.find('=');
        std::optional<std::string> value;
        // Only the first "=" divides a field, so "u=x=y" gives the value "x=y".
        if (eq != std::string::npos) {
            value = platform::PercentEncoding::decode(field.substr(eq + 1));
        }
        // Without "=" eq is npos, and substr(0, npos) takes the whole field as the name.
        items.emplace_back(platform::PercentEncoding::decode(field.substr(0, eq)), std::move(value));
        start = end + 1;
    }
    return items;
}

void ChatRepositoryImpl::sendDataPass(const std::optional<std::string>& channelId, const DataPassRequestEntity& record,
                                      VoidBlock success, FailureBlock failure) {
    // A body that cannot be written (a link's value that is not UTF-8 once
    // decoded) would go out as a data pass without a body, one the agent could
    // not read: it is refused as an internal failure and nothing is sent.
    if (!veltro::toData(record.toDictionary())) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    auto done = [success](std::shared_ptr<ConnectionResponse>) { if (success) success(); };
    // The channel chooses the overload of the store; without one no channelId header is sent.
    if (channelId) {
        dataStore->dataPass(*channelId, record, std::move(done), gatewayFailure(std::move(failure)));
    } else {
        dataStore->dataPass(record, std::move(done), gatewayFailure(std::move(failure)));
    }
}

void ChatRepositoryImpl::dataPassToAgent(const nlohmann::json& params, VoidBlock success, FailureBlock failure) {
    std::optional<std::string> engagement;
    std::optional<std::string> agent;
    {
        std::lock_guard lock(mutex_);
        engagement = engagementID_;
        agent = agentID_;
    }
    // The agent is required here as well, unlike in dataPass. If either id is missing, the answers
    // are not sent and neither closure is called.
    if (!engagement || !agent) {
        return;
    }
    // A form answer that cannot be written as the request's body (text that
    // is not UTF-8) would reach the agent empty: it is refused here instead.
    if (!veltro::formURLEncodedFormat(params)) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    const nlohmann::json ids = {{"engagementID", *engagement}, {"agentID", *agent}};
    dataStore->dataPassToAgent(
        ids, params, [success](std::shared_ptr<ConnectionResponse>) { if (success) success(); },
        sendingFailure(std::move(failure)));
}

// Only asks the service to close the chat. The fields stay as they are even on success, so the
// session counts as alive until killChatSession is called.
void ChatRepositoryImpl::endChat(VoidBlock success, FailureBlock failure) {
    const auto engagement = getEngagementId();
    if (!engagement) {
        return;
    }
    dataStore->endChat(*engagement, [success] { if (success) success(); }, gatewayFailure(std::move(failure)));
}

} // namespace rizirara
