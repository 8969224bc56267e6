#pragma once

namespace rizirara {

// The section keys of the profile answer.
struct ProfileInfoKeys {
    static constexpr const char* subscriberEntity = "subscription";
    static constexpr const char* usersEntity = "users";
    static constexpr const char* securityEntity = "security";
    static constexpr const char* billingContactEntity = "billingContact";
    static constexpr const char* accountEntity = "account";
};

} // namespace rizirara
