#pragma once

#include <string>
#include <utility>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The chat reasons of the pre-chat form, from the content server. Every key
// is required; an empty "components" list reads and offers no reasons.
class ChatReasonsContentEntity : public veltro::BaseEntity {
public:
    struct ChatReason {
        ChatReason(std::string code, std::string title, std::string initialMessage)
            : code(std::move(code)), title(std::move(title)), initialMessage(std::move(initialMessage)) {}
        explicit ChatReason(const veltro::Decoder& decoder);

        std::string code;
        std::string title;
        std::string initialMessage;
    };

    struct ChatComponentProperties {
        explicit ChatComponentProperties(std::vector<ChatReason> chatReasons) : chatReasons(std::move(chatReasons)) {}
        explicit ChatComponentProperties(const veltro::Decoder& decoder);

        std::vector<ChatReason> chatReasons;
    };

    struct ChatComponent {
        explicit ChatComponent(ChatComponentProperties properties) : ComponentProperties(std::move(properties)) {}
        explicit ChatComponent(const veltro::Decoder& decoder);

        ChatComponentProperties ComponentProperties;
    };

    explicit ChatReasonsContentEntity(const veltro::Decoder& decoder);

    std::vector<ChatComponent> components;
};

} // namespace rizirara
