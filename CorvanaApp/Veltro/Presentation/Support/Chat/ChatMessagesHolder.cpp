/*
 * Keeps one transcript together with the engagement id it was saved under, and compares that id
 * with the current one before a read or an append, so that stale lines are dropped first.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatMessagesHolder.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/Chat/MessageViewModel.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"

namespace veltro {

ChatMessagesHolder& ChatMessagesHolder::sharedInstance() {
    static ChatMessagesHolder holder;
    return holder;
}

void ChatMessagesHolder::save(Lines transcript) {
    messages_ = std::move(transcript);
    engagementId_ = rizirara::ChatInteractorImpl().engagementId();
}

void ChatMessagesHolder::clearTranscript() {
    messages_.reset();
    engagementId_.reset();
}

void ChatMessagesHolder::forgetEndedSession() {
    if (!messages_) return;
    const auto current = rizirara::ChatInteractorImpl().engagementId();
    // A missing current id counts as ended too, even when the transcript was saved without one.
    if (!current || current != engagementId_) clearTranscript();
}

const std::optional<ChatMessagesHolder::Lines>& ChatMessagesHolder::getTranscript() {
    forgetEndedSession();
    return messages_;
}

void ChatMessagesHolder::updateTranscriptWith(const std::shared_ptr<MessageViewModel>& message) {
    forgetEndedSession();
    if (!message || !messages_ || messages_->empty()) return;
    const auto& last = messages_->back();
    // Just the last line is compared: after A, B a second A is kept, a second B is not.
    if (last && last->displayText == message->displayText) return;
    messages_->push_back(message);
}

} // namespace veltro
