/*
 * Puts the payment list's screen together and starts its load, leaving the choice of rows to the
 * presenter. makeScene joins the screen, its choice table and its presenter; viewDidLoad links the
 * table's taps to the presenter and starts one of the two loads, and the finished sections come
 * back through displayRowItems. setSalesFlow must be called before the view loads, because the
 * flag picks the load there.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<SelectPaymentViewController> SelectPaymentViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<SelectPaymentViewController>();
    screen->useSceneTable(std::make_shared<SingleSelectLRTVM>());
    screen->setPresenterObject(std::make_shared<SelectPaymentPresenter>());
    return screen;
}

// Null when the table manager is of another kind; displayRowItems then shows nothing.
std::shared_ptr<SingleSelectLRTVM> SelectPaymentViewController::selectPaymentTableViewManager() const {
    return std::dynamic_pointer_cast<SingleSelectLRTVM>(tableViewManager());
}

void SelectPaymentViewController::displayRowItems(const std::vector<veltroui::ListRowSection>& sections) {
    if (selectPaymentTableViewManager()) displayActionListRow(sections);
}

std::optional<std::string> SelectPaymentViewController::navigationTitle() {
    return getLocalizedString("SelectPayment.Title");
}

void SelectPaymentViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    auto presenter = selectPaymentPresenter();
    // Linked before the load starts, so the rows can already answer taps when they appear.
    if (auto table = selectPaymentTableViewManager()) table->setDelegate(presenter);
    if (!presenter) return;
    if (salesFlow_) {
        presenter->showSalesPaymentMethods();
    } else {
        presenter->showPaymentMethods();
    }
}

void SelectPaymentViewController::reportAnalytics() {
    ListRowViewController::reportAnalytics();
    if (auto presenter = selectPaymentPresenter()) {
        presenter->trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
                             std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_SELECT_PAYMENT_METHOD));
    }
}

} // namespace veltro
