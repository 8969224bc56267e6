#pragma once

#include <optional>
#include <string>

#include "VeltroCommon/Domain/Session/AccountRoleType.hpp"

namespace veltro {

// The account on which the current session acts. Every field is set by the
// constructor and read-only afterwards; copied on assignment.
class AccountData {
public:
    AccountData(std::string accountId, std::optional<std::string> primarySubscriberId, std::string accountType,
                std::string accountSubType, long long subscriberCount, AccountRoleType role, AccountRoleType actualRole,
                std::optional<std::string> deviceMDN, std::optional<std::string> deviceMEID,
                std::optional<bool> isGovernmentAccount, std::optional<std::string> creditClass);
    // `itemID` is accepted for the callers that have one and not kept.
    AccountData(std::string accountId, std::optional<std::string> primarySubscriberId, std::string accountType,
                std::string accountSubType, long long subscriberCount, AccountRoleType role, AccountRoleType actualRole,
                std::optional<std::string> deviceMDN, std::optional<std::string> deviceMEID,
                std::optional<bool> isGovernmentAccount, const std::optional<std::string>& itemID,
                std::optional<std::string> creditClass);

    const std::string& accountId() const { return accountId_; }
    const std::optional<std::string>& primarySubscriberId() const { return primarySubscriberId_; }
    const std::string& accountType() const { return accountType_; }
    const std::string& accountSubType() const { return accountSubType_; }
    // -1 when the server gave no count.
    long long subscriberCount() const { return subscriberCount_; }
    AccountRoleType role() const { return role_; }
    AccountRoleType actualRole() const { return actualRole_; }
    const std::optional<std::string>& deviceMDN() const { return deviceMDN_; }
    const std::optional<std::string>& deviceMEID() const { return deviceMEID_; }
    std::optional<bool> isGovernmentAccount() const { return isGovernmentAccount_; }
    const std::optional<std::string>& creditClass() const { return creditClass_; }

    bool operator==(const AccountData&) const = default;

private:
    std::string accountId_;
    std::optional<std::string> primarySubscriberId_;
    std::string accountType_;
    std::string accountSubType_;
    long long subscriberCount_;
    AccountRoleType role_;
    AccountRoleType actualRole_;
    std::optional<std::string> deviceMDN_;
    std::optional<std::string> deviceMEID_;
    std::optional<bool> isGovernmentAccount_;
    std::optional<std::string> creditClass_;
};

} // namespace veltro
