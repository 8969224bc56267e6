#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace veltro {

// Status notices to the chat agent: the window minimised or restored, a
// failed sign-in. The chat domain sends them only while a chat with an
// assigned agent is alive.
class ChatUtil {
public:
    // {"ChatWindowStatus": status}.
    static void sendChatWindowStatus(const std::string& status);
    // {"loginStatus": status}; nothing without a live chat.
    static void sendLoginStatusToAgent(const std::string& status);
    static void sendStatusToAgent(const nlohmann::json& params);
};

} // namespace veltro
