/*
 * Wires the express payment entry's screen to its presenter and table manager, and hands each
 * appearance on to the presenter, which loads and then fills the list.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingPresenter.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

std::shared_ptr<ExpressPayBillingViewController> ExpressPayBillingViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ExpressPayBillingViewController>();
    screen->useSceneTable(std::make_shared<ListRowTableViewManager>());
    // Without this presenter, viewDidAppear would find none and the list would never load.
    screen->setPresenterObject(std::make_shared<ExpressPayBillingPresenter>());
    return screen;
}

std::shared_ptr<ExpressPayBillingPresenter> ExpressPayBillingViewController::presenter() const {
    return std::dynamic_pointer_cast<ExpressPayBillingPresenter>(presenterObject());
}

void ExpressPayBillingViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    // Cells are registered here, before the rows come: those are built only after viewDidAppear
    // has started the presenter.
    ApplicationListRowCells::registerAll();
    if (auto table = tableView()) table->setBackgroundColor(veltroui::Colors::appWhiteColor());
    view()->setBackgroundColor(veltroui::Colors::appWhiteColor());
}

void ExpressPayBillingViewController::viewDidAppear(bool animated) {
    ListRowViewController::viewDidAppear(animated);
    // Also runs when the user comes back from another screen, so the payment state is asked anew.
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
