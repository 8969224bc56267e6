/*
 * Checks the tab descriptors that TabDefiner produces, the text form of CoreTabs, and the language
 * in which titles are read. Descriptors are compared whole and then looked up through
 * TabViewController's index constants, because the order of the list and those constants have to
 * agree. The language test changes the shared DeviceInfo and resets it at the end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/CoreTabs.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabDefiner.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {
namespace tab_definer_tests {

TEST(TabDefinerTest, FiveTabsInTheOrderOfTheBarTheSameEachTime) {
    const auto tabs = TabDefiner().defineTabs();
    EXPECT_EQ(tabs, TabDefiner().defineTabs());
    // The expected titles go through the same lookup as the real ones, so this test holds in
    // whatever language the device is set to. The first tab's storyboard is "Dashboard" but its
    // identity is Account.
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
    // The failing texts are near misses: a capital letter, a trailing space, the empty text, and
    // "dashboard", whose tab is identified as "account".
    const std::vector<std::pair<std::string, std::optional<CoreTabs>>> cases = {
        {"account", CoreTabs::Account}, {"billing", CoreTabs::Billing}, {"usage", CoreTabs::Usage},
        {"support", CoreTabs::Support}, {"shop", CoreTabs::Shop},       {"Shop", std::nullopt},
        {"dashboard", std::nullopt},    {"", std::nullopt},             {"shop ", std::nullopt},
    };
    for (const auto& [text, tab] : cases) {
        EXPECT_EQ(coreTabsFromRawValue(text), tab) << text;
        // Where an identity exists, its text must lead back to the same spelling; an empty
        // optional must not be dereferenced.
        if (tab) {
            EXPECT_EQ(rawValue(*tab), text);
        }
    }
}

// The titles are read each time the tabs are defined: a bar built again after
// the device's language changed shows the new language's words.
TEST(TabDefinerTest, EachDefinitionReadsTheTitlesInTheDevicesLanguage) {
    // One definer serves all three readings, so titles kept from its first call would fail the
    // Spanish check.
    TabDefiner definer;
    auto titles = [&definer] {
        std::vector<std::string> out;
        for (const auto& tab : definer.defineTabs()) out.push_back(tab.tabTitle);
        return out;
    };
    auto speak = [](const char* language) {
        // This is a copy of the current device, so only the language list changes and the other
        // properties stay as they were.
        auto device = platform::DeviceInfo::current();
        device.preferredLanguages = {language};
        platform::DeviceInfo::setCurrent(device);
    };
    speak("en-US");
    const auto english = titles();
    EXPECT_EQ(english.front(), "Dashboard");
    speak("es-US");
    const auto spanish = titles();
    EXPECT_EQ(spanish.front(), "Inicio");
    EXPECT_NE(spanish, english);
    speak("en-US");
    EXPECT_EQ(titles(), english);
    // The device setting outlives this test, so it is reset for those that run after it in the
    // same process.
    platform::DeviceInfo::reset();
}

} // namespace tab_definer_tests

} // namespace veltro
