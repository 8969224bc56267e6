/*
 * Puts the delivery-target screen together and ties it to its presenter. makeScene() gives the
 * screen its table manager and presenter, viewDidLoad() makes that presenter the manager's
 * delegate, and each appearance starts a load through presentScene().
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsPresenter.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<EBillOptionsViewController> EBillOptionsViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<EBillOptionsViewController>();
    screen->useSceneTable(std::make_shared<ListRowTableViewManager>());
    screen->setPresenterObject(std::make_shared<EBillOptionsPresenter>());
    return screen;
}

std::shared_ptr<EBillOptionsPresenter> EBillOptionsViewController::presenter() const {
    // Null when the presenter object is missing or of another type, so callers test the result
    // before using it.
    return std::dynamic_pointer_cast<EBillOptionsPresenter>(presenterObject());
}

void EBillOptionsViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    auto listener = presenter();
    // The join waits for the loaded view and needs both halves that makeScene() supplied; without
    // it row taps would not reach selectedItem().
    if (auto manager = tableViewManager(); manager && listener) manager->setDelegate(listener);
}

void EBillOptionsViewController::viewWillAppear(bool animated) {
    ListRowViewController::viewWillAppear(animated);
    if (auto loader = presenter()) loader->presentScene();
}

std::optional<std::string> EBillOptionsViewController::navigationTitle() {
    return getLocalizedString("EBill.EnrollEBill.Title");
}

} // namespace veltro
