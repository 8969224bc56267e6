#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppScreenHooks.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabLandingViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabDefiner.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"

#include <algorithm>

namespace veltro {

void TabViewController::viewDidLoad() {
    platform::TabBarController::viewDidLoad();
    setDelegate(std::static_pointer_cast<TabViewController>(shared_from_this()));
    // Tabs built by a reset before the view loaded stay.
    if (viewControllers().empty()) buildTabs();
    if (lastIndex_ == -1) setSelectedIndex(defaultTabIndex_);
    defaultTabIndex_ = INDEX_ACCOUNT;
}

// The bar's colours (the application blue for the selected item, a dark grey
// for the others, titles as their icons) and its opaque look are the window's
// own for its one tab bar, so no item or bar sets them here. The kit's gray5
// icons and gray3 titles would be near white on the white bar, too faint to
// read, so the others take a darker grey.
void TabViewController::buildTabs() {
    std::vector<std::shared_ptr<platform::ViewController>> tabs;
    if (tabsMaker_) {
        tabs = tabsMaker_();
    } else {
        for (const auto& descriptor : TabDefiner().defineTabs()) tabs.push_back(createTab(descriptor));
    }
    setViewControllers(std::move(tabs));
}

std::shared_ptr<platform::ViewController> TabViewController::createTab(const TabDescriptor& descriptor) {
    // The tab's root screen comes from its storyboard's first scene, not from
    // the tab itself: the base knows no feature's screen, and the descriptor
    // names each tab's
    // storyboard, so the tabs' identities stay a plain enumeration.
    auto storyboard = platform::Storyboard::named(descriptor.storyboardFileName);
    auto root = storyboard ? storyboard->instantiateInitialViewController() : nullptr;
    // A tab whose storyboard gives no screen stays empty, without title or image.
    if (!root) return std::make_shared<platform::ViewController>();
    auto navigation = wrapInNavigationController(root);
    platform::TabBarItem item;
    item.title = descriptor.tabTitle;
    item.image = platform::Image::named(descriptor.tabIcon);
    item.tag = 0;
    item.accessibilityIdentifier = "tab." + std::string(rawValue(descriptor.tab));
    navigation->setTabBarItem(std::move(item));
    return navigation;
}

// No stack's bar is made opaque here: the window draws every navigation bar
// opaque, and a stack has no see-through look to turn off.
std::shared_ptr<platform::NavigationController> TabViewController::wrapInNavigationController(
    const std::shared_ptr<platform::ViewController>& root) {
    return AppScreenHooks::shared().makeTabNavigation(root);
}

void TabViewController::resetAllControllers() {
    ++resets_;
    if (!delegate()) setDelegate(std::static_pointer_cast<TabViewController>(shared_from_this()));
    buildTabs();
    selectTab(defaultTabIndex_);
}

void TabViewController::selectTab(int index) {
    setSelectedIndex(index);
    lastIndex_ = index;
}

std::shared_ptr<platform::NavigationController> TabViewController::selectAndFindTab(CoreTabs tab) {
    const auto& tabs = viewControllers();
    if (tabs.empty()) return nullptr;
    const auto definitions = TabDefiner().defineTabs();
    for (std::size_t position = 0; position < definitions.size(); ++position) {
        if (definitions[position].tab != tab) continue;
        if (position >= tabs.size()) return nullptr;
        // The tab being left starts again at its root; the one entered keeps its stack.
        if (auto left = std::dynamic_pointer_cast<platform::NavigationController>(selectedViewController())) {
            left->popToRootViewController(false);
        }
        selectTab(static_cast<int>(position));
        return std::dynamic_pointer_cast<platform::NavigationController>(tabs[position]);
    }
    return nullptr;
}

bool TabViewController::shouldSelect(platform::TabBarController&, platform::ViewController& tab) {
    const auto& tabs = viewControllers();
    if (tabs.empty()) return true;
    // A tab chosen in code through the bar's own selection counts as the one
    // remembered, so the tab the user had before can be tapped again.
    if (lastIndex_ != -1 && selectedIndex() != lastIndex_) lastIndex_ = selectedIndex();
    auto found = std::find_if(tabs.begin(), tabs.end(), [&](const auto& c) { return c.get() == &tab; });
    if (found == tabs.end()) return true;
    return static_cast<int>(found - tabs.begin()) != lastIndex_;
}

void TabViewController::didSelect(platform::TabBarController&, platform::ViewController&) {
    lastIndex_ = selectedIndex();
    auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(selectedViewController());
    if (!navigation || navigation->viewControllers().empty()) return;
    if (auto landing = std::dynamic_pointer_cast<TabLandingViewController>(navigation->viewControllers().front())) {
        landing->tabSelected();
    }
}

} // namespace veltro
