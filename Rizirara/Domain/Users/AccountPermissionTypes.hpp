#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// What a user may do on one account.
enum class AccountPermissionTypes {
    ADD_LINE,
    ADD_PHONE,
    UPGRADE_DEVICE,
    CHANGE_PLAN,
    CHANGE_SERVICES,
    BILL_DEVICES_TO_ACCOUNT,
    BILL_ACCESSORY_TO_ACCOUNT,
};

} // namespace rizirara

namespace veltro {

template <>
struct RawValues<rizirara::AccountPermissionTypes> {
    using E = rizirara::AccountPermissionTypes;
    static constexpr std::array<std::pair<E, std::string_view>, 7> table{{
        {E::ADD_LINE, "ADD_LINE"},
        {E::ADD_PHONE, "ADD_PHONE"},
        {E::UPGRADE_DEVICE, "UPGRADE_DEVICE"},
        {E::CHANGE_PLAN, "CHANGE_PLAN"},
        {E::CHANGE_SERVICES, "CHANGE_SERVICES"},
        {E::BILL_DEVICES_TO_ACCOUNT, "BILL_DEVICES_TO_ACCOUNT"},
        {E::BILL_ACCESSORY_TO_ACCOUNT, "BILL_ACCESSORY_TO_ACCOUNT"},
    }};
};

} // namespace veltro
