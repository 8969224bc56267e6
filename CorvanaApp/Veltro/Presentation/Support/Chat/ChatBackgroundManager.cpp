#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatBackgroundManager.hpp"

#include <algorithm>
#include <cctype>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Veltro/App/VeltroConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatMessagesHolder.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/MessageViewModel.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/Chat/Entities/MessageEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

namespace {

// A line with words is kept, an emoji among them too: dropping an agent's line
// for an emoji would lose it from the transcript the person comes back to.
bool hasPolledText(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return !std::isspace(c); });
}

} // namespace

std::shared_ptr<ChatBackgroundManager> ChatBackgroundManager::sharedInstance() {
    static const auto manager = std::make_shared<ChatBackgroundManager>();
    return manager;
}

void ChatBackgroundManager::startPollingForMessagesFromAgent() {
    if (!rizirara::ChatInteractorImpl().isChatSessionAlive()) return;
    canPollForMessages_ = true;
    // One chain of polls at a time: the chat left again while its polls run
    // must not double the requests to the chat service.
    if (chainRunning_) return;
    chainRunning_ = true;
    ++chain_;
    getMessageFromAgent();
}

// A poll still on its way is dropped with its chain: the screen, back, reads
// the conversation itself, and a line added now would show twice there.
void ChatBackgroundManager::stopPollingForMessages() {
    canPollForMessages_ = false;
    chainRunning_ = false;
    ++chain_;
    if (timer_) timer_->invalidate();
    timer_.reset();
    rizirara::ChatInteractorImpl().setChatIconFor(false);
}

void ChatBackgroundManager::getMessageFromAgent() {
    rizirara::ChatInteractorImpl chat;
    if (!canPollForMessages_ || !chat.isChatSessionAlive()) {
        chainRunning_ = false;
        return;
    }
    std::weak_ptr<ChatBackgroundManager> weak = shared_from_this();
    const auto chain = chain_;
    // Started from the main queue rather than a background one: the transport
    // never blocks its caller, and its answer then comes back on the main queue
    // where the transcript and the icon live.
    chat.getMessage(
        [weak, chain](std::shared_ptr<rizirara::MessageEntity> entity) {
            platform::DispatchQueue::main()->async([weak, chain, entity] {
                auto self = weak.lock();
                if (!self || self->chain_ != chain) return;
                rizirara::ChatInteractorImpl chat;
                // An answer ends a run of failures, as the screen's own poll
                // does: failures before it no longer count towards ending the chat.
                chat.resetSystemErrorCount();
                if (entity && hasPolledText(entity->messageText) && hasPolledText(entity->from)) {
                    auto line = MessageViewModel::make(entity->from + ": " + entity->messageText, false);
                    if (entity->isForm()) {
                        line->rawText = entity->messageText;
                        if (entity->isDynamicForm()) line->isTextMessage = false;
                    }
                    ChatMessagesHolder::sharedInstance().updateTranscriptWith(line);
                    chat.setChatIconFor(true);
                    if (auto shell = AppDelegate::shared()) {
                        shell->updateChatIcon();
                    } else {
                        self->chainRunning_ = false;
                        return;
                    }
                }
                // The agent closed the chat: the screen's return shows the end.
                if (chat.currentChatStatus() == rizirara::ChatStatus::closed) {
                    self->chainRunning_ = false;
                    return;
                }
                self->scheduleNextPoll();
            });
        },
        // A failure is tried again in 2 s for as long as the chat is alive: it
        // counts for nothing here, so the screen, back, does not find the
        // chat's limit of failures used up by the time it was away.
        [weak, chain](std::shared_ptr<ErrorEntity>) {
            platform::DispatchQueue::main()->async([weak, chain] {
                auto self = weak.lock();
                if (!self || self->chain_ != chain) return;
                self->scheduleNextPoll();
            });
        });
}

void ChatBackgroundManager::scheduleNextPoll() {
    std::weak_ptr<ChatBackgroundManager> weak = shared_from_this();
    timer_ = platform::Timer::scheduled(VeltroConstants::GET_MESSAGE_FREQUENCY_BACKGROUND, false, [weak](platform::Timer&) {
        if (auto self = weak.lock()) self->getMessageFromAgent();
    });
}

} // namespace veltro
