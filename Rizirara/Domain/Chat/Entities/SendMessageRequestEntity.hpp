#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

enum class UserMessageType { chatLine, stateChange };
enum class ChatState { closed };
// The field names of SendMessageRequestEntity (not the names on the wire).
enum class SendMessageRequestKeys { engagementId, messageText, messageType, state };

// One line the customer typed. Only the engagement id and the text travel
// (as query items); the session fills the engagement id just before sending.
class SendMessageRequestEntity : public veltro::BaseEntity {
public:
    // The longest line the chat service carries, in bytes of its UTF-8 text:
    // the line travels in the request's address, which a server takes up to
    // 8 KB of, and each byte is written there in three characters at most.
    static constexpr std::size_t kLongestMessageBytes = 2000;
    // The error code of a line refused for its length before it was sent.
    static constexpr const char* kTooLongCode = "CHAT_LINE_TOO_LONG";

    SendMessageRequestEntity() = default;
    explicit SendMessageRequestEntity(std::string msg) : messageText(std::move(msg)) {}

    // Whether a line of that text can be sent.
    static bool fits(const std::string& text) { return text.size() <= kLongestMessageBytes; }

    std::optional<std::string> engagementId;
    std::optional<std::string> messageText;
    std::optional<UserMessageType> messageType;
    std::optional<ChatState> state;
};

} // namespace rizirara

template <>
struct veltro::RawValues<rizirara::UserMessageType> {
    using T = rizirara::UserMessageType;
    static constexpr std::array<std::pair<T, std::string_view>, 2> table{{
        {T::chatLine, "chatLine"},
        {T::stateChange, "stateChange"},
    }};
};

template <>
struct veltro::RawValues<rizirara::ChatState> {
    static constexpr std::array<std::pair<rizirara::ChatState, std::string_view>, 1> table{{
        {rizirara::ChatState::closed, "closed"},
    }};
};

template <>
struct veltro::RawValues<rizirara::SendMessageRequestKeys> {
    using K = rizirara::SendMessageRequestKeys;
    static constexpr std::array<std::pair<K, std::string_view>, 4> table{{
        {K::engagementId, "engagementId"},
        {K::messageText, "messageText"},
        {K::messageType, "messageType"},
        {K::state, "state"},
    }};
};
