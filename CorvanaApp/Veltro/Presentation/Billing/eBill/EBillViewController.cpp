/*
 * Gives the paperless-billing scene its table manager and presenter, then on each appearance makes
 * the presenter the table's listener and starts its load.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillPresenter.hpp"

namespace veltro {

std::shared_ptr<EBillViewController> EBillViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<EBillViewController>();
    screen->useSceneTable(std::make_shared<ListRowTableViewManager>());
    screen->setPresenterObject(std::make_shared<EBillPresenter>());
    return screen;
}

std::shared_ptr<EBillPresenter> EBillViewController::presenter() const {
    return std::dynamic_pointer_cast<EBillPresenter>(presenterObject());
}

void EBillViewController::viewWillAppear(bool animated) {
    ListRowViewController::viewWillAppear(animated);
    auto ebill = presenter();
    auto manager = tableViewManager();
    // The listener is set before presentScene runs, so rows that arrive from the load already have
    // someone to answer a tap.
    if (ebill && manager) manager->setDelegate(ebill);
    if (ebill) ebill->presentScene();
}

} // namespace veltro
