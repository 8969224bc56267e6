#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// The role of a user on an account.
enum class AccountRoleType {
    account_authorized,
    account_owner,
    device_user,
};

template <>
struct RawValues<AccountRoleType> {
    static constexpr std::array<std::pair<AccountRoleType, std::string_view>, 3> table{{
        {AccountRoleType::account_authorized, "ACCOUNT_AUTHORIZED"},
        {AccountRoleType::account_owner, "ACCOUNT_OWNER"},
        {AccountRoleType::device_user, "DEVICE_USER"},
    }};
};

} // namespace veltro
