#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Users/AccountPermissionTypes.hpp"
#include "VeltroCommon/Domain/Session/AccountRoleType.hpp"

namespace rizirara {

// One account of a user and the user's standing on it.
class AccountSecurityContexts {
public:
    virtual ~AccountSecurityContexts() = default;

    // Nothing when "accountId" is not a string or "role" is not a role name.
    static std::shared_ptr<AccountSecurityContexts> fromData(const nlohmann::json& data);

    std::string accountId;
    veltro::AccountRoleType role = veltro::AccountRoleType::account_owner;
    veltro::AccountRoleType actualRole = veltro::AccountRoleType::account_owner;
    bool isSupportedATST = true;
    std::vector<AccountPermissionTypes> permissionList;
    bool primary = false;
    bool isGovernmentAccount = true;
    bool isBusinessAccount = true;

private:
    AccountSecurityContexts() = default;
};

} // namespace rizirara
