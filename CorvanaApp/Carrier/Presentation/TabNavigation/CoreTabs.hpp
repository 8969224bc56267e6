#pragma once

#include <optional>
#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// The identities of the tabs, by which other parts name a tab without knowing
// its place in the bar. The order here is not the order of the bar.
// The enumeration makes no tab's root screen (the Usage and Shop landings
// among them): every tab's root comes from the storyboard
// its descriptor names (TabViewController::createTab), and the base names no
// feature's screen.
enum class CoreTabs { Account, Billing, Usage, Support, Shop };

// "account", "billing", "usage", "support", "shop".
std::string_view rawValue(CoreTabs tab);
// The tab of exactly one of those texts (case-sensitive); none for any other.
std::optional<CoreTabs> coreTabsFromRawValue(std::string_view raw);

} // namespace veltro
