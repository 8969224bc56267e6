#pragma once

#include <memory>

namespace platform {
class Timer;
}

namespace veltro {

// Collects the agent's lines while the chat is hidden: one poll every two
// seconds after the previous answer, each usable line added to the kept
// transcript, and the chat icon switched to its news image. One chain of
// polls at most: a second start while it runs changes nothing, and a poll
// still on its way when polling stops adds nothing. A failed poll is tried
// again two seconds later, however many failed before. The chain ends when
// polling is stopped, when the chat session is no longer alive and when the
// agent closes the chat. Polls start on the main queue, where the chat
// domain keeps its state.
class ChatBackgroundManager : public std::enable_shared_from_this<ChatBackgroundManager> {
public:
    static std::shared_ptr<ChatBackgroundManager> sharedInstance();

    bool canPollForMessages() const { return canPollForMessages_; }
    // True while a poll is on its way or the next one is armed.
    bool isPolling() const { return chainRunning_; }

    // Starts the chain when a chat session is alive and none runs.
    void startPollingForMessagesFromAgent();
    // Ends the chain; the chat icon loses its news image.
    void stopPollingForMessages();

    // Public only so that sharedInstance() can make the one instance shared
    // (its polls hold it weakly); nothing else makes one.
    ChatBackgroundManager() = default;

private:
    void getMessageFromAgent();
    void scheduleNextPoll();

    bool canPollForMessages_ = false;
    bool chainRunning_ = false;
    // Bumped by every start and stop: answers of an earlier chain are dropped.
    unsigned long long chain_ = 0;
    std::shared_ptr<platform::Timer> timer_;
};

} // namespace veltro
