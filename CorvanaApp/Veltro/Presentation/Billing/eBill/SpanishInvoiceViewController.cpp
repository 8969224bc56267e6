/*
 * Sets up the Spanish-invoice consent: makeScene joins screen, table manager and presenter,
 * viewDidLoad connects the two, and each appearance starts the load that fills the page.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/SpanishInvoiceViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/SpanishInvoicePresenter.hpp"

namespace veltro {

std::shared_ptr<SpanishInvoiceViewController> SpanishInvoiceViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<SpanishInvoiceViewController>();
    screen->useSceneTable(std::make_shared<ListRowTableViewManager>());
    screen->setPresenterObject(std::make_shared<SpanishInvoicePresenter>());
    return screen;
}

std::shared_ptr<SpanishInvoicePresenter> SpanishInvoiceViewController::presenter() const {
    return std::dynamic_pointer_cast<SpanishInvoicePresenter>(presenterObject());
}

void SpanishInvoiceViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    auto manager = tableViewManager();
    if (!manager) return;
    // Once is enough here, because the delegate is in place before the first appearance starts a
    // load.
    if (auto listener = presenter()) manager->setDelegate(listener);
    // The page has nothing to fill in before agreeing, so the right button is enabled from the
    // start.
    manager->setRightButtonEnabled(true);
}

void SpanishInvoiceViewController::viewWillAppear(bool animated) {
    ListRowViewController::viewWillAppear(animated);
    if (auto loader = presenter()) loader->presentScene();
}

// The presenter sets the title that follows the enrolment once the settings have loaded.
std::optional<std::string> SpanishInvoiceViewController::navigationTitle() { return std::string(); }

} // namespace veltro
