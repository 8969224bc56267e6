/*
 * Runs the conversation as a loop: getMessage asks the interactor, pollAnswered or
 * handleChatErrorFor deals with the outcome on the main queue, and armPoll schedules the next
 * request at the interval then in force. Customer lines go out through sendRegularMessage or
 * sendDataPass, and undelivered ones go out again through resend. While the chat is hidden the
 * background manager can take over the polling, and loadChatFromMemory takes it back. endChat and
 * endChatFromAgent first add the closing line and then call killChat, which stops the timer, drops
 * the kept transcript and kills the session.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatPresenter.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/App/VeltroConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Carrier/Presentation/Notification/VeltroLocalNotification.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatBackgroundManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatMessagesHolder.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/MessageViewModel.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/View.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatEngagementEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/DynamicMessageText.hpp"
#include "Rizirara/Domain/Chat/Entities/MessageEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/SendMessageRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/URLComponents.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

namespace {

using ChatPages = AnalyticsConstants::ChatConstants;
using ChatKeys = AnalyticsConstants::KeyDefinitions;

// A text worth a line: something besides white space. Emoji are shown: a
// line of the agent's or a notice of the service with an emoji in it is still
// its words, and dropping it would lose them without a trace.
bool hasChatText(const std::string& text) {
    // The parameter is unsigned char because std::isspace is undefined for negative values, which
    // the bytes of UTF-8 letters and emoji are where char is signed. An empty text gives false, as
    // does one of spaces and line breaks alone.
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return !std::isspace(c); });
}

constexpr const char* kChatSurveyEntry = "VLT-CR-APPCHAT-R-ContactUs";

} // namespace

ChatPresenter::ChatPresenter()
    : chatInteractor_(std::make_shared<rizirara::ChatInteractorImpl>()),
      getMessageFrequency_(VeltroConstants::GET_MESSAGE_FREQUENCY_REGUALR) {}

ChatPresenter::~ChatPresenter() { cancelPoll(); }

// The downcast needs no check, since the object behind the base's pointer is this presenter. Once
// that pointer has expired the result is empty, and callbacks that lock it do nothing.
std::weak_ptr<ChatPresenter> ChatPresenter::weakSelf() {
    return std::static_pointer_cast<ChatPresenter>(appBaseWeak().lock());
}

// Null without a screen and also when the screen is of another type, so callers test the result
// before using it.
std::shared_ptr<ChatViewController> ChatPresenter::viewController() const {
    return std::dynamic_pointer_cast<ChatViewController>(viewControllerObject());
}

void ChatPresenter::addGlobalIcons() {}

bool ChatPresenter::hasArmedPoll() const { return pollTimer_ && pollTimer_->isValid(); }

// --- Polling --------------------------------------------------------------------

bool ChatPresenter::isChatscreenActive() {
    auto screen = viewController();
    if (!screen) return true;
    auto navigation = screen->navigationController();
    // A screen pushed over the chat, or a chat outside a navigation controller, counts as not
    // active. pollAnswered then arms no timer, and the cycle ends there until something calls
    // getMessage again.
    return navigation && navigation->topViewController() == screen;
}

void ChatPresenter::getMessage() {
    // One cycle at most: a poll started now replaces an armed one.
    cancelPoll();
    // A dead session ends the cycle here: no request goes out, so no answer comes that could arm
    // the next poll.
    if (!chatInteractor_->isChatSessionAlive()) return;
    auto weak = weakSelf();
    chatInteractor_->getMessage(
        [weak](std::shared_ptr<rizirara::MessageEntity> entity) {
            // The answer changes views and the poll timer, so it is moved to the main queue. The
            // presenter is locked there, not here, so a presenter released while the block waits
            // is left alone.
            platform::DispatchQueue::main()->async([weak, entity] {
                if (auto self = weak.lock()) self->pollAnswered(entity);
            });
        },
        [weak](std::shared_ptr<ErrorEntity> error) {
            platform::DispatchQueue::main()->async([weak, error] {
                if (auto self = weak.lock()) self->handleChatErrorFor(error);
            });
            if (auto self = weak.lock()) self->reportErrorAnalytics(std::string(ChatPages::PAGE_NAME_CHAT_API_ERROR), error);
        });
}

// Treats an answer as proof that the connection works: controls come back, the failure count
// starts anew and the interval returns to regular before the content is looked at. An answer
// without an entity therefore still resets these and arms the next poll.
void ChatPresenter::pollAnswered(const std::shared_ptr<rizirara::MessageEntity>& entity) {
    auto screen = viewController();
    if (screen) screen->enableMessageControls();
    chatInteractor_->resetSystemErrorCount();
    getMessageFrequency_ = VeltroConstants::GET_MESSAGE_FREQUENCY_REGUALR;
    // Hidden on each answer and shown again by showTyping alone, so an answer that the agent
    // stopped typing needs no code of its own.
    if (screen && screen->agentTypingView()) screen->agentTypingView()->setHidden(true);
    if (entity) {
        using S = rizirara::MessageState;
        // A closed chat returns before armPoll, which is what ends the polling. The end is handed
        // to the screen's presenter; without a screen no closing line is added.
        if (entity->state == S::CLOSED) {
            if (auto owner = screen ? screen->presenter() : nullptr) owner->endChatFromAgent();
            return;
        }
        // The queue depth is tested before the remaining states, so an answer with a depth of 2 is
        // treated as queued even when its state is ASSIGNED, and the next poll waits the queue
        // interval.
        if (entity->queueDepth > 0) {
            getMessageFrequency_ = VeltroConstants::GET_MESSAGE_FREQUENCY_QUEUED;
            handleChatQueued(*entity);
        } else if (entity->state == S::ASSIGNED) {
            getMessageFrequency_ = VeltroConstants::GET_MESSAGE_FREQUENCY_REGUALR;
            // The service's notice that an agent took the chat ("Ann has
            // joined the chat.") is shown as its queue notice is: without it
            // the last word in the conversation stays "You are next in line."
            // while an agent already has the chat. An answer without a text
            // shows nothing.
            handleChatQueued(*entity);
        } else if (entity->state == S::TRANSFER) {
            removeFormButtonIfPresent();
            // Likewise the notice of the transfer names the agent who takes over.
            handleChatQueued(*entity);
        } else if (entity->state == S::AGENT_IS_TYPING && entity->type) {
            // This branch needs a typing type; an AGENT_IS_TYPING answer without one falls through
            // to showAgentLine, which shows it if it has both a text and a sender.
            showTyping(*entity);
        } else {
            showAgentLine(*entity);
        }
    }
    if (isChatscreenActive()) armPoll();
}

// The armed timer reaches the presenter weakly and is kept here, so that a
// presenter whose screen is gone polls no more (the background poller has
// taken over by then) and never runs two cycles side by side.
void ChatPresenter::armPoll() {
    cancelPoll();
    auto weak = weakSelf();
    // The interval is read once, when the timer is made, so getMessageFrequency_ has to be set
    // before armPoll is called. A later change takes effect with the next arming.
    pollTimer_ = platform::Timer::scheduled(getMessageFrequency_, false, [weak](platform::Timer&) {
        if (auto self = weak.lock()) self->getMessage();
    });
}

void ChatPresenter::cancelPoll() {
    // Invalidated as well as released, because dropping this pointer alone would not stop a timer
    // that something else still holds.
    if (pollTimer_) pollTimer_->invalidate();
    pollTimer_.reset();
}

void ChatPresenter::handleChatQueued(const rizirara::MessageEntity& entity) {
    // Answers that carry a state but no words end here, so the conversation gets no blank line.
    if (!hasChatText(entity.messageText)) return;
    if (auto screen = viewController()) screen->appendChatWith(MessageViewModel::make(entity.messageText, false));
}

void ChatPresenter::showTyping(const rizirara::MessageEntity& entity) {
    if (entity.type != rizirara::AgentIsTypingType::StartedTyping) return;
    auto screen = viewController();
    if (!screen) return;
    if (auto typing = screen->agentTypingView()) typing->setHidden(false);
    if (auto label = screen->agentTypingLabel()) {
        platform::TextAttributes attributes;
        attributes.font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1);
        attributes.font->italic = true;
        label->setAttributedText(platform::AttributedString(entity.displayText.value_or(""), attributes));
    }
}

// Turns an agent's message into a line such as "Ann: Hello" and, when the text is a form, has
// handleForms install the control first. A message with a blank text or a blank sender is dropped
// without a line.
void ChatPresenter::showAgentLine(const rizirara::MessageEntity& entity) {
    if (!hasChatText(entity.messageText) || !hasChatText(entity.from)) return;
    auto line = MessageViewModel::make(entity.from + ": " + entity.messageText, false);
    auto screen = viewController();
    std::string lastRaw;
    if (screen && !screen->messagesArray().empty()) lastRaw = screen->messagesArray().back()->rawText.value_or("");
    // Order matters: the comparison comes first, so a text equal to the last line's raw text does
    // not reach handleForms and installs no second control. Without a screen or earlier lines
    // lastRaw is empty, which a text that passed the check above cannot equal.
    if (entity.messageText != lastRaw && handleForms(entity.messageText)) {
        if (screen) screen->hideKeyboard();
        // The raw text is kept on the line because checkForForms reads it from the last line to
        // recognise the form again, and the comparison above needs it when the next message comes.
        line->rawText = entity.messageText;
        // A form the agent sends as data is answered in the sheet; its
        // question stays in the conversation as the agent's line.
        if (line->isDynamicForm()) {
            const auto form = BaseEntity::parse<rizirara::DynamicMessageText>(entity.messageText);
            // The shown text is replaced by the form's title: from "Ann" with the title "Pick a
            // date" it reads "Ann: Pick a date". A form that cannot be parsed gives an empty
            // question and is treated like one without a title.
            const std::string question = form ? form->data.datapass.title : std::string();
            if (hasChatText(question)) line->displayText = entity.from + ": " + question;
            else line->isTextMessage = false;
        }
    }
    if (screen) screen->appendChatWith(line);
}

void ChatPresenter::checkForForms() {
    auto screen = viewController();
    if (!screen || screen->messagesArray().empty()) return;
    auto last = screen->messagesArray().back();
    if (handleForms(last->rawText.value_or(""))) screen->appendChatWith(last);
}

void ChatPresenter::handleChatErrorFor(const std::shared_ptr<ErrorEntity>& entity) {
    // A failure without an entity counts as unknown and so takes the default branch, which ends
    // the chat instead of retrying.
    const auto constant = entity ? entity->errorConstant : ErrorConstants::error_UNKNOWN;
    auto screen = viewController();
    // Shared by the failures that may pass. The interactor decides from its failure count, which
    // pollAnswered resets, so failures with a good answer between them do not add up.
    auto retryOrEnd = [this] {
        if (chatInteractor_->shouldTerminateChat()) {
            displayChatError(getLocalizedString("Chat.SystemError.Message"));
        } else {
            armPoll();
        }
    };
    switch (constant) {
    case ErrorConstants::error_SYSTEM:
    case ErrorConstants::error_NETWORK_TIMEOUT:
        if (screen) screen->enableMessageControls();
        // The interval is left as it was: a timeout while queued is retried after the queue
        // interval, not the regular one.
        retryOrEnd();
        break;
    case ErrorConstants::error_NO_CONNECTIVITY:
        if (screen) {
            // The controls stay disabled until a poll is answered or fails in another retried way,
            // since both of those paths enable them again.
            screen->disableMessageControls();
            screen->appendChatWith(MessageViewModel::make(getLocalizedString("Chat.Connecting.Title"), false));
        }
        // Set before retryOrEnd, which arms the timer with this value. The longer wait stays in
        // force until an answer sets the interval anew.
        getMessageFrequency_ = VeltroConstants::GET_MESSAGE_FREQUENCY_NO_NETWORK;
        retryOrEnd();
        break;
    case ErrorConstants::error_AUTH_FAIL:
        displayChatError(getLocalizedString("Chat.AuthFailure.Message"));
        break;
    default:
        displayChatError(getLocalizedString("Chat.Fail.Message"));
        break;
    }
}

void ChatPresenter::displayChatError(const std::string& message) {
    // Cancelled before the screen is looked for, so that the polling stops even when there is no
    // screen to show the message on.
    cancelPoll();
    auto screen = viewController();
    if (!screen) return;
    screen->appendChatWith(MessageViewModel::make(message, false));
    screen->endButtonTapped();
}

void ChatPresenter::sendRegularMessage(const std::string& messageText) {
    std::shared_ptr<MessageViewModel> line = MessageViewModel::make(messageText, true);
    // The line is shown before the send begins, so the customer sees it at once. The callbacks
    // hold the same line object, and a failure therefore marks the very line on the screen.
    if (auto screen = viewController()) screen->appendChatWith(line);
    auto request = std::make_shared<rizirara::SendMessageRequestEntity>(messageText);
    request->messageType = rizirara::UserMessageType::chatLine;
    auto weak = weakSelf();
    chatInteractor_->sendMessageToAgent(
        request, [line] { line->notDelivered = false; },
        [weak, line](std::shared_ptr<ErrorEntity> error) {
            auto self = weak.lock();
            if (!self) return;
            self->markUndelivered(line, error);
            self->logError(error);
            self->reportErrorAnalytics(std::string(ChatPages::PAGE_NAME_CHAT_API_ERROR), error);
        });
}

void ChatPresenter::markUndelivered(const std::shared_ptr<MessageViewModel>& line,
                                    const std::shared_ptr<ErrorEntity>& error) {
    if (!line) return;
    line->notDelivered = true;
    // Without an error object the line is not counted as refused, so resend still accepts it.
    line->refused = error && rizirara::ChatInteractorImpl::sendingAgainCannotHelp(*error);
    if (auto screen = viewController()) screen->reloadTable();
}

void ChatPresenter::resend(const std::shared_ptr<MessageViewModel>& line) {
    if (!line || !line->notDelivered || line->refused) return;
    // Cleared before the send, which makes the guard above turn away a second tap while the first
    // is still on its way. A new failure sets it again through markUndelivered.
    line->notDelivered = false;
    if (auto screen = viewController()) screen->reloadTable();
    for (auto it = undelivered_.begin(); it != undelivered_.end(); ++it) {
        if (it->line.lock() == line) {
            // Both values are taken out before erase destroys the entry. The local params pointer
            // also keeps the JSON alive while sendDataPass reads it by reference.
            auto params = it->params;
            auto delivered = std::move(it->delivered);
            undelivered_.erase(it);
            sendDataPass(*params, line, std::move(delivered));
            // The loop must not go on after erase, which invalidates the iterator. If this send
            // fails too, sendDataPass adds a fresh entry for the line.
            return;
        }
    }
    // No stored form answer belongs to this line, so it was an ordinary chat line and its shown
    // text is what gets sent.
    auto request = std::make_shared<rizirara::SendMessageRequestEntity>(line->displayText.value_or(""));
    request->messageType = rizirara::UserMessageType::chatLine;
    auto weak = weakSelf();
    chatInteractor_->sendMessageToAgent(request, [] {}, [weak, line](std::shared_ptr<ErrorEntity> error) {
        auto self = weak.lock();
        if (!self) return;
        self->markUndelivered(line, error);
        self->logError(error);
    });
}

// A failed answer is told on its line, and a tap sends it again: only logged,
// the line would read as sent while the agent never got it, and the person
// would wait for a reply that cannot come.
void ChatPresenter::sendDataPass(const nlohmann::json& params, const std::shared_ptr<MessageViewModel>& line,
                                 std::function<void()> delivered) {
    auto weak = weakSelf();
    // A shared copy, because params is a reference that may be gone by the time the failure
    // callback runs. It lets resend repeat the same answer without building it again.
    auto kept = std::make_shared<const nlohmann::json>(params);
    rizirara::ChatInteractorImpl().dataPassToAgent(
        params,
        [delivered] {
            if (delivered) delivered();
        },
        [weak, line, kept, delivered](std::shared_ptr<ErrorEntity> error) {
            auto self = weak.lock();
            if (!self) return;
            // Without a line there is nothing to tap, so the answer is not kept for sending again
            // and the failure is just logged.
            if (line) {
                self->undelivered_.push_back({line, kept, delivered});
                self->markUndelivered(line, error);
            }
            self->logError(error);
        });
}

void ChatPresenter::loadChatFromMemory() {
    if (!chatInteractor_->isChatSessionAlive()) return;
    const auto& transcript = ChatMessagesHolder::sharedInstance().getTranscript();
    if (!transcript) return;
    auto screen = viewController();
    if (screen) {
        screen->setMessagesArray(*transcript);
        screen->reloadTable();
    }
    // The background polling stops before getMessage starts this presenter's own cycle; the other
    // way round, two pollers could run at once and split the agent's messages between them.
    stopCheckingForMessagesInBackground();
    // The agent may have closed the chat while the screen was away. The closing line is then added
    // here, after the restored lines, and the screen is left in its finished state without
    // polling.
    if (chatInteractor_->currentChatStatus() == rizirara::ChatStatus::closed) {
        addEndChatMessage();
        killChat();
        if (screen) {
            screen->addDoneButton();
            screen->disableMessageControls();
        }
    } else {
        getMessage();
    }
}

void ChatPresenter::keepCheckingForMessagesInBackground() {
    // The presenter's timer goes first, so that it and the background manager do not both ask for
    // messages.
    cancelPoll();
    ChatBackgroundManager::sharedInstance()->startPollingForMessagesFromAgent();
}

void ChatPresenter::stopCheckingForMessagesInBackground() {
    ChatBackgroundManager::sharedInstance()->stopPollingForMessages();
}

// Ends the chat locally and sends the agent no word of it; endChat does that itself beforehand.
// The transcript goes as well, so a returning screen finds nothing to restore.
void ChatPresenter::killChat() {
    cancelPoll();
    ChatMessagesHolder::sharedInstance().clearTranscript();
    chatInteractor_->killChatSession();
}

bool ChatPresenter::hasAgentMessage() {
    auto screen = viewController();
    if (!screen) return false;
    const auto& lines = screen->messagesArray();
    return std::count_if(lines.begin(), lines.end(), [](const auto& line) { return !line->isSelfMsg; }) >= 2;
}

// --- End of chat ----------------------------------------------------------------

void ChatPresenter::addEndChatMessage() {
    const auto now = platform::Clock::current()->now();
    const auto ended = [](const std::string& time) {
        return StringFormatting::format(getLocalizedString("Chat.End.Message"), {StringFormatting::FormatArgument(time)});
    };
    // The line shows the date and time; a screen reader says the time as a person does ("10:15 AM").
    auto line = MessageViewModel::make(ended(toLocalTime(now)), false);
    line->spokenText = ended(hourOfDay(now));
    if (auto screen = viewController()) screen->appendChatWith(line);
    // The survey comes before setCanModify(false), as the check would otherwise read a flag
    // already cleared. It also runs before the callers' killChat, while the session it reads the
    // status and engagement id from has not been killed.
    if (chatInteractor_->canModifyUI()) sendSurvey();
    chatInteractor_->setCanModify(false);
}

// Sends no end request, as the chat is already closed on the agent's side. The screen keeps its
// lines but gets a Done button in place of working message controls.
void ChatPresenter::endChatFromAgent() {
    addEndChatMessage();
    killChat();
    if (auto screen = viewController()) {
        screen->addDoneButton();
        screen->disableMessageControls();
    }
    removeFormButtonIfPresent();
}

void ChatPresenter::endChat() {
    addEndChatMessage();
    if (auto screen = viewController(); screen && screen->agentTypingView()) screen->agentTypingView()->setHidden(true);
    // Sent before killChat ends the session it belongs to. Both callbacks are empty: the chat ends
    // here whether or not the request succeeds.
    chatInteractor_->endChat([] {}, [](std::shared_ptr<ErrorEntity>) {});
    killChat();
    removeFormButtonIfPresent();
}

// Back to the message bar when a form's control is shown, by the same swap
// that showed the control: made at once, not flipped over half a second,
// since the desktop's views have no flip transition. Without the control's
// area or the message bar nothing changes.
void ChatPresenter::removeFormButtonIfPresent() {
    // The swap works in both directions, so the flag is tested first; without it, a call while the
    // message bar shows would flip to the form control.
    if (isMessageUISwitched_) switchMessageViewUI();
}

void ChatPresenter::saveTranscript(const std::vector<std::shared_ptr<MessageViewModel>>& messages) {
    // A session that is over saves nothing, which leaves any earlier transcript in the holder as
    // it was.
    if (chatInteractor_->isChatSessionAlive()) ChatMessagesHolder::sharedInstance().save(messages);
}

bool ChatPresenter::shouldSendSurveyNotification() {
    auto screen = viewController();
    if (!screen || chatInteractor_->currentChatStatus() == rizirara::ChatStatus::queued) return false;
    int agent = 0;
    int self = 0;
    for (const auto& line : screen->messagesArray()) (line->isSelfMsg ? self : agent) += 1;
    // A survey needs a real exchange: three agent lines and one from the customer pass, while two
    // and five do not. addEndChatMessage appends its closing line before this count is taken.
    return agent >= 3 && self >= 1;
}

std::optional<std::string> ChatPresenter::createSurveyURL() {
    auto engagement = rizirara::ChatEngagementEntity::getFromCache();
    if (!engagement || !engagement->agentGroupID) return std::nullopt;
    const auto engagementId = rizirara::ChatInteractorImpl().engagementId();
    std::string query = "eChat";
    auto item = [&query](const std::string& name, const std::optional<std::string>& value) {
        // A missing value leaves the bare name: without an engagement id the query begins
        // "eChat&sesid", with the id 42 it begins "eChat&sesid=42". Names and values are encoded,
        // so a "&" inside a value cannot start a new item.
        query += "&" + URLComponents::encodeQueryComponent(name);
        if (value) query += "=" + URLComponents::encodeQueryComponent(*value);
    };
    item("sesid", engagementId);
    item("agentid", chatInteractor_->agentCid());
    item("returning", "0");
    item("queue", engagement->agentGroupID);
    item("enterqueue", kChatSurveyEntry);
    item("langnumber", "11");
    item("enterurl", kChatSurveyEntry);
    return "https://" + BuildSettings::current().chatSurveyHost() + "?" + query;
}

void ChatPresenter::sendSurvey() {
    if (!shouldSendSurveyNotification()) return;
    auto url = createSurveyURL();
    if (!url) return;
    VeltroLocalNotification::make(
        VeltroConstants::SURVEY_NOTIFICATION_SCHEDULE_TIME,
        std::string(VeltroIdentifiers::ChatIdentifiers::CHAT_SURVEY_NOTIFICATION),
        getLocalizedString("Survey.Notification.title"), getLocalizedString("Survey.Notification.Body"),
        rizirara::AemActionTypes::External, *url,
        [](bool scheduled) {
            showDebugMessage(scheduled ? "Scheduled successfully" : "Error in scheduling survey notif.");
        })
        ->scheduleNotification();
}

void ChatPresenter::createEmailTranscriptEntity() {
    auto engagement = rizirara::ChatEngagementEntity::getFromCache();
    if (!engagement) return;
    const auto email = chatInteractor_->getCustomerEmail();
    // These four are dereferenced below, so one missing value means no request is stored.
    if (!engagement->nuance_access_token || !engagement->engagementID || !engagement->customerID ||
        !engagement->siteID) {
        return;
    }
    chatInteractor_->setEmailtranscript(std::make_shared<rizirara::EmailTranscriptEntity>(
        *engagement->customerID, chatInteractor_->getCustomerName(), *engagement->engagementID, email,
        *engagement->siteID, chatInteractor_->getemailSpecID(), *engagement->nuance_access_token));
}

// --- Analytics ------------------------------------------------------------------

void ChatPresenter::reportSelfServicePage(const std::string& pageName, std::string_view stepKey) {
    auto screen = viewController();
    const auto subsection = screen ? std::optional<std::string>(screen->getSubsectionName()) : std::nullopt;
    // Without a screen the page is still reported: the subsection argument is empty and its
    // dictionary entry is an empty string. stepKey is set to "1" and tells a start from a
    // completion.
    trackPage(subsection, pageName,
              {{std::string(ChatKeys::KEY_APP_SITE_SECTION),
                std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SECTION_MY_VELTRO_APP)},
               {std::string(ChatKeys::KEY_APP_SITE_SUBSECTION), subsection.value_or("")},
               {std::string(stepKey), "1"},
               {std::string(ChatKeys::KEY_APP_SELF_SERVICE_TYPE),
                std::string(ChatPages::ID_SUPPORT_PREFERENCES_SELF_SERVICE_TYPE_IN_APP_CHAT)}});
}

void ChatPresenter::reportTrackStartAChatPage(const std::string& pageName) {
    reportSelfServicePage(pageName, ChatKeys::KEY_APP_SELF_SERVICE_INITIATION);
}

void ChatPresenter::reportTrackEndChatPage(const std::string& pageName) {
    reportSelfServicePage(pageName, ChatKeys::KEY_APP_SELF_SERVICE_COMPLETE);
}

// Uses the fixed support subsection instead of asking the screen, so it also works without one.
// The page entry joins section, subsection and page name with colons.
void ChatPresenter::reportStartAChatErrorAnalytics(const std::string& pageName, const std::string& message) {
    const std::string section(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SECTION_MY_VELTRO_APP);
    const std::string support(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SUPPORT);
    trackPage(std::nullopt, pageName,
              {{std::string(ChatKeys::KEY_APP_SITE_SECTION), section},
               {std::string(ChatKeys::KEY_APP_SITE_SUBSECTION), support},
               {std::string(ChatKeys::KEY_APP_PAGE_WITH_MESSAGE),
                section + ":" + support + ":" + std::string(ChatPages::PAGE_NAME_CHAT_MESSAGE)},
               {std::string(ChatKeys::KEY_APP_MESSAGE), message}});
}

void ChatPresenter::reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity) {
    auto screen = viewController();
    if (!screen) return;
    trackPage(screen->getSubsectionName(), pageName, {}, errorEntity);
}

void ChatPresenter::reportChatHide() {
    auto screen = viewController();
    if (!screen) return;
    const auto subsection = screen->getSubsectionName();
    // An empty subsection name means no report at all, unlike the page reports, which send it as
    // it is.
    if (subsection.empty()) return;
    const std::string action = "Chat : Hide Chat";
    trackAction(subsection, action, std::string(ChatPages::PAGE_NAME_CHAT),
                AnalyticsDictionary{{std::string(ChatKeys::KEY_APP_NON_OFFER_IMPRESSION), action}});
}

} // namespace veltro
