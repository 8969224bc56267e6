/*
 * Shows the payment history and connects it to its presenter and table. makeScene assembles the
 * three; viewDidLoad then starts the load, and the presenter answers through
 * displayPaymentActivity. The presenter and the table manager are stored under base types and cast
 * back on each use, so a missing or different one makes the step do nothing.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/PaymentActivityViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/PaymentActivityPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/PaymentActivityTVM.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<PaymentActivityViewController> PaymentActivityViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<PaymentActivityViewController>();
    // It has to be this manager type: paymentActivityTableView casts to it, and with another one
    // no rows would be shown.
    screen->useSceneTable(std::make_shared<PaymentActivityTVM>());
    screen->setPresenterObject(std::make_shared<PaymentActivityPresenter>());
    return screen;
}

std::shared_ptr<PaymentActivityTVM> PaymentActivityViewController::paymentActivityTableView() const {
    return std::dynamic_pointer_cast<PaymentActivityTVM>(tableViewManagerObject());
}

std::shared_ptr<PaymentActivityPresenter> PaymentActivityViewController::paymentActivityPresenter() const {
    return std::dynamic_pointer_cast<PaymentActivityPresenter>(presenterObject());
}

void PaymentActivityViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    // The load starts here and not on appearance, so coming back to the screen doesn't ask for the
    // payments again.
    if (auto presenter = paymentActivityPresenter()) presenter->presentScene();
}

std::optional<std::string> PaymentActivityViewController::navigationTitle() {
    return getLocalizedString("Payments.ActionList.PaymentActivity");
}

void PaymentActivityViewController::reportAnalytics() {
    ListRowViewController::reportAnalytics();
    if (auto presenter = paymentActivityPresenter()) {
        // The presenter reports a failed load under this same page name, with the error attached.
        presenter->trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
                             std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_PAYMENT_ACTIVITY));
    }
}

void PaymentActivityViewController::displayPaymentActivity(const std::vector<veltroui::ListRowSection>& sections) {
    // The screen hands itself to the manager along with the rows. shared_from_this needs a
    // shared_ptr that already owns the screen, as the one from makeScene does.
    if (auto manager = paymentActivityTableView()) manager->displayActionListRow(sections, shared_from_this());
}

void PaymentActivityViewController::dismissPaymentActivityView() {
    if (auto stack = navigationController()) stack->popViewController(true);
}

} // namespace veltro
