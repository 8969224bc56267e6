#pragma once

#include "CorvanaApp/Carrier/Presentation/TabNavigation/CoreTabsViewController.hpp"
#include "Platform/UI/TabBarController.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class NavigationController;
}

namespace veltro {

struct TabDescriptor;

// The application's main screen once the start-up is over: a tab bar of five
// navigation stacks (Dashboard, Billing, Shop, Usage, Support) built from the
// tab definitions. It is its own tab-bar delegate: a tap on the tab already
// shown is refused, an allowed tap tells the tab's landing screen. Other parts
// select tabs by position or by identity; a reset rebuilds every tab.
class TabViewController : public platform::TabBarController,
                          public platform::TabBarControllerDelegate,
                          public CoreTabsViewController {
public:
    static constexpr int INDEX_ACCOUNT = 0;
    static constexpr int INDEX_BILLING = 1;
    static constexpr int INDEX_SHOP = 2;
    static constexpr int INDEX_USAGE = 3;
    static constexpr int INDEX_SUPPORT = 4;

    TabViewController() = default;

    // The tab selected by the first load and by every rebuild. The first load
    // sets it back to the Dashboard tab; a value set later stays. Not named
    // as a constant: it is a value others set (a deep link's tab), so it is
    // named as the class's other read-write members are.
    int defaultTabIndex() const { return defaultTabIndex_; }
    void setDefaultTabIndex(int index) { defaultTabIndex_ = index; }
    // The tab last chosen by a tap or by this class's selection operations;
    // -1 before the first.
    int lastIndex() const { return lastIndex_; }

    using TabsMaker = std::function<std::vector<std::shared_ptr<platform::ViewController>>()>;
    // Makes the tabs' screens instead of the tab definitions (a test's own tabs).
    void setTabsMaker(TabsMaker maker) { tabsMaker_ = std::move(maker); }

    // Rebuilds every tab from a new root screen and selects the default tab.
    void resetAllControllers();
    void setAccountTabIndex() { selectTab(INDEX_ACCOUNT); }
    void setBillingTabIndex() { selectTab(INDEX_BILLING); }
    void setShopTabIndex() { selectTab(INDEX_SHOP); }
    void setUsageTabIndex() { selectTab(INDEX_USAGE); }
    void setSupportTabIndex() { selectTab(INDEX_SUPPORT); }
    // Resets the stack of the tab being left, selects the tab of that identity
    // and answers its navigation stack; none before the tabs exist.
    std::shared_ptr<platform::NavigationController> selectAndFindTab(CoreTabs tab) override;

    // How many times the tabs were rebuilt.
    int resets() const { return resets_; }

    // --- Tab-bar delegate ---
    bool shouldSelect(platform::TabBarController& tabs, platform::ViewController& tab) override;
    void didSelect(platform::TabBarController& tabs, platform::ViewController& tab) override;

    void viewDidLoad() override;

private:
    void selectTab(int index);
    void buildTabs();
    // The descriptor's screen in its stack (wrapInNavigationController) with
    // the tab's item. The item is set on the stack rather than on its first
    // screen: the tab bar here reads the item of its own child only.
    static std::shared_ptr<platform::ViewController> createTab(const TabDescriptor& descriptor);
    // The feature's own stack for its landing screen (the Billing tab's), else
    // a plain one. The base names no feature's screen: the feature registers
    // its stack with the app's screen hooks, which make it here.
    static std::shared_ptr<platform::NavigationController> wrapInNavigationController(
        const std::shared_ptr<platform::ViewController>& root);

    TabsMaker tabsMaker_;
    int defaultTabIndex_ = INDEX_ACCOUNT;
    int lastIndex_ = -1;
    int resets_ = 0;
};

} // namespace veltro
