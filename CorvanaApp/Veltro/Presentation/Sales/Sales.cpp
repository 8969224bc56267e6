/*
 * Takes the user out of the sales flow and picks the device placeholder picture. Both cancel
 * handlers need the object to be a view controller as well, and both end in the same two steps:
 * the navigation stack is trimmed, then the shared shopping session is emptied. The shopping
 * cancel asks first and runs the two steps in the alert's "Yes" action.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"

#include <memory>
#include <vector>

namespace veltro {

namespace {
constexpr const char* kReviewCartScreen = "CartSummaryViewController";

void clearSession() { rizirara::ShoppingEntity::shared()->clear(); }
} // namespace

// Sales does not derive from ViewController, so this casts across to the screen's other base; it
// gives null when the object is no screen.
platform::ViewController* Sales::asViewController() { return dynamic_cast<platform::ViewController*>(this); }

bool Sales::isKindOf(const platform::ViewController& screen, std::string_view className) {
    const auto* sales = dynamic_cast<const Sales*>(&screen);
    return sales && sales->isKindOf(className);
}

void Sales::handleShoppingCancel() {
    auto* screen = asViewController();
    if (!screen) {
        showDebugMessage("Sales: Shopping Handle Cancel Failed");
        return;
    }
    auto alert = veltroui::BaseAlertController::make(getLocalizedString("Alert.Warning.Title"),
                                                     getLocalizedString("Sales.Upgrade.Cancel.Message"));
    alert->addAction(platform::AlertAction::make(getLocalizedString("No"), platform::AlertAction::Style::cancel));
    // Held weakly so that the alert's action does not keep the screen alive; if the screen has
    // gone by the time of the tap, the session is still emptied.
    std::weak_ptr<platform::ViewController> weak = screen->shared_from_this();
    alert->addAction(platform::AlertAction::make(getLocalizedString("Yes"), platform::AlertAction::Style::standard,
                                                 [weak](platform::AlertAction&) {
                                                     if (auto shown = weak.lock()) popToRoot(*shown);
                                                     clearSession();
                                                 }));
    screen->present(alert, true);
}

void Sales::handleOrderCancel() {
    auto* screen = asViewController();
    if (!screen) {
        showDebugMessage("Sales: Order Handle Cancel Failed");
        return;
    }
    popToRoot(*screen);
    clearSession();
}

void Sales::popToRoot(platform::ViewController& viewController) {
    auto navigation = viewController.navigationController();
    if (!navigation) return;
    const std::vector<std::shared_ptr<platform::ViewController>> start = navigation->viewControllers();
    auto working = start;
    // Drops screens from the top until the review cart is on top or one screen is left: home,
    // wall, cart, details, pricing becomes home, wall, cart.
    for (auto it = start.rbegin(); it != start.rend() && working.size() > 1; ++it) {
        if (*it && isKindOf(**it, kReviewCartScreen)) break;
        working.pop_back();
    }
    navigation->setViewControllers(working, true);
}

std::string Sales::getPlaceHolderImage() {
    auto type = rizirara::ShoppingEntity::shared()->deviceType();
    if (!type) return "ic_phone_placeholder";
    return VeltroImageManager::devicePlaceHolderImage(*type);
}

} // namespace veltro
