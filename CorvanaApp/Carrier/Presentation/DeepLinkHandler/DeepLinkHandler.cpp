#include "CorvanaApp/Carrier/Presentation/DeepLinkHandler/DeepLinkHandler.hpp"

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/VeltroIdentifiers.hpp"
#include "Platform/UI/NavigationController.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace veltro {

namespace {
using DeepLinkTabIds = VeltroIdentifiers::ActionItemIdentifiers;
struct DeepLinkTab {
    std::string_view id;
    int index;
    void (TabViewController::*select)();
};
constexpr std::array<DeepLinkTab, 5> kDeepLinkTabIndexes{{
    {DeepLinkTabIds::ACCOUNT_TAB, TabViewController::INDEX_ACCOUNT, &TabViewController::setAccountTabIndex},
    {DeepLinkTabIds::BILLING_TAB, TabViewController::INDEX_BILLING, &TabViewController::setBillingTabIndex},
    {DeepLinkTabIds::USAGE_TAB, TabViewController::INDEX_USAGE, &TabViewController::setUsageTabIndex},
    {DeepLinkTabIds::SUPPORT_TAB, TabViewController::INDEX_SUPPORT, &TabViewController::setSupportTabIndex},
    {DeepLinkTabIds::SHOP_TAB, TabViewController::INDEX_SHOP, &TabViewController::setShopTabIndex},
}};
} // namespace

bool DeepLinkHandler::switchTab(const std::string& actionId) {
    const auto* entry = std::find_if(kDeepLinkTabIndexes.begin(), kDeepLinkTabIndexes.end(),
                                     [&actionId](const auto& tab) { return tab.id == actionId; });
    if (entry == kDeepLinkTabIndexes.end()) return false;
    auto delegate = AppDelegate::shared();
    auto tabs = delegate ? delegate->getTabController() : nullptr;
    if (!tabs) return false;
    const auto& stacks = tabs->viewControllers();
    if (entry->index >= static_cast<int>(stacks.size())) return false;
    auto stack = std::dynamic_pointer_cast<platform::NavigationController>(stacks[entry->index]);
    if (!stack) return false;
    stack->popToRootViewController(false);
    ((*tabs).*(entry->select))();
    return true;
}

std::optional<std::string> DeepLinkHandler::getActionURI(const std::string&) { return std::nullopt; }

int DeepLinkHandler::getRequiredTabIndexForStoryboard(const std::string&) { return TabViewController::INDEX_ACCOUNT; }

bool DeepLinkHandler::handleDeepLinking(const std::string&) { return false; }

} // namespace veltro
