#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatMessagesHolder.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/Chat/MessageViewModel.hpp"

namespace veltro {

ChatMessagesHolder& ChatMessagesHolder::sharedInstance() {
    static ChatMessagesHolder holder;
    return holder;
}

void ChatMessagesHolder::save(Lines transcript) { messages_ = std::move(transcript); }

void ChatMessagesHolder::clearTranscript() { messages_.reset(); }

void ChatMessagesHolder::updateTranscriptWith(const std::shared_ptr<MessageViewModel>& message) {
    if (!message || !messages_ || messages_->empty()) return;
    const auto& last = messages_->back();
    if (last && last->displayText == message->displayText) return;
    messages_->push_back(message);
}

} // namespace veltro
