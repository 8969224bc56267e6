/*
 * Assembles the enrolment page and ties it to the navigation stack: the bar is hidden while the
 * page shows and comes back when it leaves. Each appearance hands over to the presenter, which
 * builds the rows from the inputs and the device's biometric type.
 */
#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashPresenter.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"

namespace veltro {

std::shared_ptr<TouchIDSplashViewController> TouchIDSplashViewController::makeScene() {
    auto splash = AppBaseViewController::fromInterfaceFile<TouchIDSplashViewController>();
    splash->useSceneTable(std::make_shared<ListRowTableViewManager>());
    splash->setPresenterObject(std::make_shared<TouchIDSplashPresenter>());
    return splash;
}

// Null until makeScene has set the presenter, or if another type was set.
std::shared_ptr<TouchIDSplashPresenter> TouchIDSplashViewController::touchIDSplashPresenter() const {
    return std::dynamic_pointer_cast<TouchIDSplashPresenter>(presenterObject());
}

void TouchIDSplashViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    // Comes after the base has loaded. The right button is the one that starts the biometric
    // check, so it has to be enabled for the user to accept.
    if (auto manager = tableViewManager()) manager->setRightButtonEnabled(true);
}

void TouchIDSplashViewController::viewWillAppear(bool animated) {
    ListRowViewController::viewWillAppear(animated);
    // The bar belongs to the navigation controller and is shared by its whole stack, so this has
    // to be undone in viewWillDisappear.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    view()->setBackgroundColor(platform::Color::white());
    if (auto manager = tableViewManager(); manager && manager->tableView()) {
        manager->tableView()->setBackgroundColor(platform::Color::white());
    }
    // Every appearance builds the rows again and reports the page again.
    if (auto presenter = touchIDSplashPresenter()) presenter->presentScene();
}

void TouchIDSplashViewController::viewWillDisappear(bool animated) {
    ListRowViewController::viewWillDisappear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

} // namespace veltro
