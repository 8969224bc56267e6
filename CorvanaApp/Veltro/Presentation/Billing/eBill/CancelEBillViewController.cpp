/*
 * Assembles the return-to-paper screen and connects its parts: the table manager sends row taps to
 * the presenter, and the presenter sends finished rows back to the screen. The table and presenter
 * are set in makeScene(), before viewDidLoad() links them.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/CancelEBillViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/CancelEBillPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/CancelEBillTableViewManager.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<CancelEBillViewController> CancelEBillViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<CancelEBillViewController>();
    screen->useSceneTable(std::make_shared<CancelEBillTableViewManager>());
    screen->setPresenterObject(std::make_shared<CancelEBillPresenter>());
    return screen;
}

std::shared_ptr<CancelEBillPresenter> CancelEBillViewController::presenter() const {
    return std::dynamic_pointer_cast<CancelEBillPresenter>(presenterObject());
}

// Null if the table manager is of another kind; the presenter then guards Save without a button.
std::shared_ptr<SingleSelectLRTVM> CancelEBillViewController::singleSelectManager() const {
    return std::dynamic_pointer_cast<SingleSelectLRTVM>(tableViewManager());
}

void CancelEBillViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    auto listener = presenter();
    // Makes the presenter the list's delegate, through which taps on the format rows reach
    // selectedItem().
    if (auto manager = singleSelectManager(); manager && listener) manager->setDelegate(listener);
}

void CancelEBillViewController::viewWillAppear(bool animated) {
    ListRowViewController::viewWillAppear(animated);
    // Coming back to this screen starts a new load pass, which outdates one still running.
    if (auto loader = presenter()) loader->presentScene();
}

std::optional<std::string> CancelEBillViewController::navigationTitle() {
    return getLocalizedString("Manage.eBill.Title");
}

} // namespace veltro
