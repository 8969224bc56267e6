/*
 * Makes the initial screen of the storyboard named by the page's raw value and pushes it on one of
 * two stacks. The caller's screen decides which: if one is given, only its own stack is tried, and
 * a screen without a stack does not fall back to the Billing tab.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingControllermanager.hpp"

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace veltro {

void BillingControllermanager::getViewController(BillingPage page,
                                                 const std::shared_ptr<AppBaseViewController>& viewcontroller) {
    auto screen = Utils::getStoryboardInitialViewController(std::string(rawValue(page)));
    if (!screen) return;
    if (viewcontroller) {
        if (auto stack = viewcontroller->navigationController()) stack->pushViewController(screen, true);
        return;
    }
    auto delegate = AppDelegate::shared();
    auto tabs = delegate ? delegate->getTabController() : nullptr;
    if (!tabs) return;
    const auto& stacks = tabs->viewControllers();
    // The tab controller may hold fewer stacks than expected, and indexing past the end would be
    // undefined behaviour.
    if (stacks.size() <= static_cast<std::size_t>(TabViewController::INDEX_BILLING)) return;
    auto billing = std::dynamic_pointer_cast<platform::NavigationController>(stacks[TabViewController::INDEX_BILLING]);
    if (billing) billing->pushViewController(screen, true);
}

} // namespace veltro
