#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// What one chat event is.
enum class MessageState { CLOSED, ASSIGNED, AGENT_IS_TYPING, QUEUED, TRANSFER };
// A typing notice: "2" began, "16" stopped.
enum class AgentIsTypingType { StartedTyping, StoppedTyping };

// One event of a chat, read from the first element of a poll answer's
// "messages". Values of unexpected types fall back to their defaults; nothing
// here fails. Keys with dots ("agent.alias") are single keys, not paths.
class MessageEntity : public veltro::BaseEntity {
public:
    // The first message of the answer; nothing when the body is not JSON, has
    // no "messages" array of objects, or that array is empty.
    static std::shared_ptr<MessageEntity> parse(const std::string& data);

    explicit MessageEntity(const nlohmann::json& json);

    // The text holds the static-form marker "data-automaton-id".
    virtual bool isStaticForm() const;
    // The text as a whole reads as a DynamicMessageText.
    virtual bool isDynamicForm() const;
    // A static form, else (only then checked) a dynamic one.
    virtual bool isForm() const;

    // Not const, though only `url` and `waitTime` are meant to be set: the
    // chat session cuts an overlong `messageText` before handing the message
    // on, and nothing else writes a field.
    std::string agentName;
    std::optional<std::string> agentLastName;  // "event.agent_last_name"
    bool agentIsTypingState = false;
    std::optional<std::string> agentID;
    std::string command;
    std::string from;  // "agent.alias"
    std::string message;
    std::string messageText;
    std::string messagetype;
    // From a JSON string holding a whole decimal number, else 0.
    std::int64_t queueDepth = 0;
    std::string sequenceNumber;
    std::optional<MessageState> state;
    std::optional<std::string> url;
    // From a JSON number with a whole value only.
    std::optional<std::int64_t> waitTime;
    std::optional<std::string> displayText;  // "display.text"
    std::optional<AgentIsTypingType> type;
};

} // namespace rizirara

template <>
struct veltro::RawValues<rizirara::MessageState> {
    using S = rizirara::MessageState;
    static constexpr std::array<std::pair<S, std::string_view>, 5> table{{
        {S::CLOSED, "closed"},
        {S::ASSIGNED, "assigned"},
        {S::AGENT_IS_TYPING, "agentIsTyping"},
        {S::QUEUED, "queued"},
        {S::TRANSFER, "transfer"},
    }};
};

template <>
struct veltro::RawValues<rizirara::AgentIsTypingType> {
    using T = rizirara::AgentIsTypingType;
    static constexpr std::array<std::pair<T, std::string_view>, 2> table{{
        {T::StartedTyping, "2"},
        {T::StoppedTyping, "16"},
    }};
};
