/*
 * Shows the payment help page and has its rows built whenever it appears. viewDidAppear() hands
 * accountType to the presenter's build(), which calls back displayInfo() with the finished
 * sections.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentAlertViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentAlertPresenter.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

std::shared_ptr<AddPaymentAlertViewController> AddPaymentAlertViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<AddPaymentAlertViewController>();
    // The table manager and the presenter are attached before the screen is handed out; without
    // the presenter, viewDidAppear() would have nobody to build the rows.
    screen->useSceneTable(std::make_shared<ListRowTableViewManager>());
    screen->setPresenterObject(std::make_shared<AddPaymentAlertPresenter>());
    return screen;
}

std::shared_ptr<AddPaymentAlertPresenter> AddPaymentAlertViewController::alertPresenter() const {
    return std::dynamic_pointer_cast<AddPaymentAlertPresenter>(presenterObject());
}

std::optional<std::string> AddPaymentAlertViewController::navigationTitle() {
    return getLocalizedString("AddPayment.title");
}

void AddPaymentAlertViewController::viewDidAppear(bool animated) {
    ListRowViewController::viewDidAppear(animated);
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    // accountType is read only now, so it may be set at any point before the page appears.
    if (auto presenter = alertPresenter()) presenter->build(accountType);
}

void AddPaymentAlertViewController::displayInfo(const std::vector<veltroui::ListRowSection>& sections) {
    displayActionListRow(sections);
}

} // namespace veltro
