/*
 * Ties the screen to its presenter and its table manager and starts the loads. makeScene puts both
 * in place first, because viewDidLoad looks them up to make the presenter the table's delegate.
 * After that each appearance hands control to the presenter through presentScene.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/UpgradeDeviceSelection/ShoppingIntentViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/UpgradeDeviceSelection/ShoppingIntentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/UpgradeDeviceSelection/ShoppingIntentTableViewManager.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<ShoppingIntentViewController> ShoppingIntentViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ShoppingIntentViewController>();
    screen->useSceneTable(std::make_shared<ShoppingIntentTableViewManager>());
    screen->setPresenterObject(std::make_shared<ShoppingIntentPresenter>());
    return screen;
}

std::shared_ptr<ShoppingIntentPresenter> ShoppingIntentViewController::presenter() const {
    // The cast gives null when no presenter is set or when it is of another class, which is why
    // the callers here test the result before using it.
    return std::dynamic_pointer_cast<ShoppingIntentPresenter>(presenterObject());
}

void ShoppingIntentViewController::viewDidLoad() {
    SalesListRowViewController::viewDidLoad();
    auto shown = presenter();
    auto manager = tableViewManager();
    if (shown && manager) manager->setDelegate(shown);
}

void ShoppingIntentViewController::viewWillAppear(bool animated) {
    SalesListRowViewController::viewWillAppear(animated);
    if (auto shown = presenter()) shown->presentScene();
}

std::optional<std::string> ShoppingIntentViewController::navigationTitle() {
    // The campaign is read from the shared shopping entity at each call, so the title follows its
    // current value, not the one at the time the scene was made.
    return getLocalizedString(rizirara::ShoppingEntity::shared()->campaign == rizirara::ShoppingEntity::Campaign::quorvel
                                  ? "Quorvel.Title"
                                  : "Sales.Shopping.Intent.Title");
}

bool ShoppingIntentViewController::isKindOf(std::string_view className) const {
    return className == "ShoppingIntentViewController" || SalesListRowViewController::isKindOf(className);
}

} // namespace veltro
