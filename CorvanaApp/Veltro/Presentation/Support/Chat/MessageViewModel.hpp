#pragma once

#include <memory>
#include <optional>
#include <string>

namespace rizirara {
class DynamicMessageText;
}

namespace veltro {

// One line of the conversation. Lines are shared by reference between the
// chat screen's list and the kept transcript, so a change to one is seen by both.
class MessageViewModel {
public:
    // No line without its side: a line without text passes std::nullopt (a
    // leading argument cannot take a default ahead of one that has none).
    MessageViewModel(std::optional<std::string> msgText, bool isSelfMsg);
    static std::shared_ptr<MessageViewModel> make(std::optional<std::string> msgText, bool isSelfMsg);

    // What the bubble shows (an agent's line as alias, ": " and text).
    std::optional<std::string> displayText;
    // The agent's raw text; set only on lines that launched a form.
    std::optional<std::string> rawText;
    // What a screen reader says of the line where it says it otherwise than
    // the bubble shows it (the chat's end with its time as a person says it).
    std::optional<std::string> spokenText;
    // The customer's own line.
    bool isSelfMsg = false;
    // False for a line that carries a dynamic form: no row shows it.
    bool isTextMessage = true;
    // True for a customer's line whose send failed; it can be sent again.
    bool notDelivered = false;
    // True for a customer's line the chat service refused: sending it again
    // would meet the same refusal, so none is offered.
    bool refused = false;
    std::shared_ptr<rizirara::DynamicMessageText> msgContent;

    // The shown text holds the static-form marker.
    bool isStaticForm() const;
    // The raw text reads as a dynamic form.
    bool isDynamicForm() const;
};

} // namespace veltro
