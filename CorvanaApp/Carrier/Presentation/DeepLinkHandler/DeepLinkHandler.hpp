#pragma once

#include <optional>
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
    // The action id a link names; none when it names none.
    static std::optional<std::string> getActionURI(const std::string& url);
    // The tab an action id opens in.
    static int getRequiredTabIndexForStoryboard(const std::string& actionId);
    // Starts the action a link names; false when it names none.
    static bool handleDeepLinking(const std::string& url);
};

} // namespace veltro
