#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

class MessageViewModel;

// The transcript of the live chat kept in memory while the chat screen is
// away: saved by the screen, grown by the background poller, read back when
// the screen returns, cleared when the chat ends. It belongs to the chat
// session it was saved in: once that session is over (ended, or another
// engagement began) it is dropped unread, since a chat that ended without
// the screen (the session timed out while it was away) would otherwise open
// the next chat on the lines of the last one. Main thread only.
class ChatMessagesHolder {
public:
    using Lines = std::vector<std::shared_ptr<MessageViewModel>>;

    static ChatMessagesHolder& sharedInstance();

    // Replaces any earlier transcript.
    void save(Lines transcript);
    void clearTranscript();
    // Appends the line unless nothing (or nothing but an empty list) was
    // saved, or its shown text repeats the last kept line's.
    void updateTranscriptWith(const std::shared_ptr<MessageViewModel>& message);
    // Nothing when nothing was saved, or it was saved in another chat session.
    const std::optional<Lines>& getTranscript();

private:
    ChatMessagesHolder() = default;
    // Drops a transcript of an earlier chat session.
    void forgetEndedSession();

    std::optional<Lines> messages_;
    std::optional<std::string> engagementId_;
};

} // namespace veltro
