/*
 * Lists the bar's tabs, each tying a storyboard, title and icon to an identity.
 */
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabDefiner.hpp"

#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::vector<TabDescriptor> TabDefiner::defineTabs() {
    // A tab's place here is its index in the bar: the INDEX_ constants and selectAndFindTab rely
    // on it, so Shop stays third to match INDEX_SHOP = 2.
    return {
        TabDescriptor("Dashboard", getLocalizedString("Tab.Dashboard"), "Account-Active", CoreTabs::Account),
        TabDescriptor("BillingLanding", getLocalizedString("Tab.Billing"), "Billing-Active", CoreTabs::Billing),
        TabDescriptor("ShopLanding", getLocalizedString("Tab.Shop"), "Shop-Active", CoreTabs::Shop),
        TabDescriptor("UsageLanding", getLocalizedString("Tab.Usage"), "Usage-Active", CoreTabs::Usage),
        TabDescriptor("SupportLanding", getLocalizedString("Tab.Support"), "Support-Active", CoreTabs::Support),
    };
}

} // namespace veltro
