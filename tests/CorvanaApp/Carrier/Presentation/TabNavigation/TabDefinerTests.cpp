#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/CoreTabs.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabDefiner.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {
namespace tab_definer_tests {

TEST(TabDefinerTest, FiveTabsInTheOrderOfTheBarTheSameEachTime) {
    const auto tabs = TabDefiner().defineTabs();
    EXPECT_EQ(tabs, TabDefiner().defineTabs());
    const std::vector<TabDescriptor> expected = {
        {"Dashboard", getLocalizedString("Tab.Dashboard"), "Account-Active", CoreTabs::Account},
        {"BillingLanding", getLocalizedString("Tab.Billing"), "Billing-Active", CoreTabs::Billing},
        {"ShopLanding", getLocalizedString("Tab.Shop"), "Shop-Active", CoreTabs::Shop},
        {"UsageLanding", getLocalizedString("Tab.Usage"), "Usage-Active", CoreTabs::Usage},
        {"SupportLanding", getLocalizedString("Tab.Support"), "Support-Active", CoreTabs::Support},
    };
    EXPECT_EQ(tabs, expected);
    // The positions are the tab bar's constants, not the order of the identities.
    EXPECT_EQ(tabs[TabViewController::INDEX_SHOP].tab, CoreTabs::Shop);
    EXPECT_EQ(tabs[TabViewController::INDEX_USAGE].tab, CoreTabs::Usage);
    EXPECT_EQ(tabs[TabViewController::INDEX_SUPPORT].tab, CoreTabs::Support);
}

TEST(TabDefinerTest, AnIdentityIsMadeOnlyFromItsExactText) {
    const std::vector<std::pair<std::string, std::optional<CoreTabs>>> cases = {
        {"account", CoreTabs::Account}, {"billing", CoreTabs::Billing}, {"usage", CoreTabs::Usage},
        {"support", CoreTabs::Support}, {"shop", CoreTabs::Shop},       {"Shop", std::nullopt},
        {"dashboard", std::nullopt},    {"", std::nullopt},             {"shop ", std::nullopt},
    };
    for (const auto& [text, tab] : cases) {
        EXPECT_EQ(coreTabsFromRawValue(text), tab) << text;
        if (tab) {
            EXPECT_EQ(rawValue(*tab), text);
        }
    }
}

} // namespace tab_definer_tests
} // namespace veltro
