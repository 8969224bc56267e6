#pragma once

#include <string>

namespace veltro {

// Routes links and action ids to the application's tabs and screens.
class DeepLinkHandler {
public:
    // For one of the five tab ids ("ACCOUNT_TAB", "BILLING_TAB", "USAGE_TAB",
    // "SUPPORT_TAB", "SHOP_TAB") selects that tab with its landing screen at
    // the root and answers true; false, and nothing changes, for any other
    // text or while the tab bar is not reachable.
    static bool switchTab(const std::string& actionId);
};

} // namespace veltro
