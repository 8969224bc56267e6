#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// The application's tabs; the raw value is the tab name sent to the server.
enum class TabTypes {
    Account,
    Billing,
    Usage,
    Support,
    Shop,
};

template <>
struct RawValues<TabTypes> {
    static constexpr std::array<std::pair<TabTypes, std::string_view>, 5> table{{
        {TabTypes::Account, "Account"},
        {TabTypes::Billing, "Billing"},
        {TabTypes::Usage, "Usage"},
        {TabTypes::Support, "Support"},
        {TabTypes::Shop, "Shop"},
    }};
};

} // namespace veltro
