#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace veltro::testing {

// The gateway's answer that starts a chat with an agent for the account: a
// queued engagement, the chat online, and the token the chat service takes.
inline std::string chatEngagementAnswer() {
    return nlohmann::json{{"customerID", "CUST-1"},  {"engagementID", "ENG-1"},
                          {"status", "queued"},      {"chat_status", "online"},
                          {"chat_available", true},  {"nuance_access_token", "chat-token-1"},
                          {"siteID", "SITE-1"},      {"agentGroupID", "GROUP-1"}}
        .dump();
}

} // namespace veltro::testing
