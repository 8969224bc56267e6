#pragma once

#include <optional>
#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// The identities of the tabs, by which other parts name a tab without knowing
// its place in the bar. The order here is not the order of the bar.
enum class CoreTabs { Account, Billing, Usage, Support, Shop };

// "account", "billing", "usage", "support", "shop".
std::string_view rawValue(CoreTabs tab);
// The tab of exactly one of those texts (case-sensitive); none for any other.
std::optional<CoreTabs> coreTabsFromRawValue(std::string_view raw);

} // namespace veltro
