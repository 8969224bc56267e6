#include "Rizirara/Domain/Users/AccountSecurityContexts.hpp"

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

using veltro::AccountRoleType;

std::shared_ptr<AccountSecurityContexts> AccountSecurityContexts::fromData(const nlohmann::json& data) {
    auto accountId = JSONFieldReader::string(data, "accountId");
    auto roleText = JSONFieldReader::string(data, "role");
    if (!accountId || !roleText) {
        return nullptr;
    }
    auto role = veltro::fromRawValue<AccountRoleType>(*roleText);
    if (!role) {
        return nullptr;
    }
    std::shared_ptr<AccountSecurityContexts> context(new AccountSecurityContexts());
    context->accountId = std::move(*accountId);
    context->role = *role;
    context->primary = JSONFieldReader::flag(data, "primary").value_or(false);
    context->isSupportedATST = JSONFieldReader::flag(data, "isSupportedATST").value_or(true);
    const auto actualText = JSONFieldReader::string(data, "actualRole").value_or(*roleText);
    context->actualRole = veltro::fromRawValue<AccountRoleType>(actualText).value_or(*role);
    context->isGovernmentAccount = JSONFieldReader::flag(data, "isGovernmentAccount").value_or(true);
    context->isBusinessAccount = JSONFieldReader::flag(data, "isBusinessAccount").value_or(true);
    if (auto permissions = JSONFieldReader::strings(data, "permissions")) {
        for (const auto& text : *permissions) {
            if (auto permission = veltro::fromRawValue<AccountPermissionTypes>(text)) {
                context->permissionList.push_back(*permission);
            }
        }
    }
    return context;
}

} // namespace rizirara
