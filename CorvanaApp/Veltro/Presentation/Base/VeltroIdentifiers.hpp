#pragma once

#include <string_view>

namespace veltro {

// Ids of the server's action-list rows and of the actions they name.
struct VeltroIdentifiers {
    struct ActionItemIdentifiers {
        struct AccountTab {
            static constexpr std::string_view PROFILE = "PROFILE";
            static constexpr std::string_view CART_BTN = "CART_BTN";
        };
        struct SupportTab {
            // The chat row, and the action URI that means the native chat.
            static constexpr std::string_view CHAT_ID = "CHAT";
            static constexpr std::string_view CHAT = "CHAT";
        };
    };
};

} // namespace veltro
