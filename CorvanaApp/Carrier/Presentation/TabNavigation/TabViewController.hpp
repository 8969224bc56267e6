#pragma once

#include "Platform/UI/TabBarController.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace veltro {

// The application's tab bar: Account, Billing, Shop, Usage and Support.
class TabViewController : public platform::TabBarController {
public:
    static constexpr int INDEX_ACCOUNT = 0;
    static constexpr int INDEX_BILLING = 1;
    static constexpr int INDEX_SHOP = 2;
    static constexpr int INDEX_USAGE = 3;
    static constexpr int INDEX_SUPPORT = 4;
    // The tab selected after a reset.
    static inline int DEFAULT_TAB_INDEX = INDEX_ACCOUNT;

    using TabsMaker = std::function<std::vector<std::shared_ptr<platform::ViewController>>()>;
    // What makes the tabs' screens (the tab definitions); a reset calls it again.
    void setTabsMaker(TabsMaker maker) { tabsMaker_ = std::move(maker); }

    // Rebuilds every tab's screens, selects the default tab and records it.
    void resetAllControllers();
    void setAccountTabIndex() { selectTab(INDEX_ACCOUNT); }
    void setBillingTabIndex() { selectTab(INDEX_BILLING); }
    void setShopTabIndex() { selectTab(INDEX_SHOP); }
    void setUsageTabIndex() { selectTab(INDEX_USAGE); }
    void setSupportTabIndex() { selectTab(INDEX_SUPPORT); }

    // The tab last selected through this class.
    int lastIndex() const { return lastIndex_; }
    int resets() const { return resets_; }

private:
    void selectTab(int index);

    TabsMaker tabsMaker_;
    int lastIndex_ = INDEX_ACCOUNT;
    int resets_ = 0;
};

} // namespace veltro
