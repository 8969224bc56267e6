#pragma once

#include <optional>
#include <string>

#include "VeltroCommon/Domain/Session/AccountRoleType.hpp"

namespace veltro {

// The account on which the current session acts.
struct AccountData {
    std::string accountId;
    std::optional<std::string> primarySubscriberId;
    std::string accountType;
    std::string accountSubType;
    long long subscriberCount = -1;
    AccountRoleType role = AccountRoleType::device_user;
    AccountRoleType actualRole = AccountRoleType::device_user;
    std::optional<std::string> deviceMDN;
    std::optional<std::string> deviceMEID;
    std::optional<bool> isGovernmentAccount;
    std::optional<std::string> creditClass;

    bool operator==(const AccountData&) const = default;
};

} // namespace veltro
