/*
 * Runs the consent screen: a load of the settings, then the title and the rows, with row taps
 * passed on to the action handler. The load goes through EBillScreens, and its callbacks reach the
 * presenter and screen afresh when they run.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/SpanishInvoicePresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillScreens.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/SpanishInvoiceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/SpanishInvoiceViewModelBuilder.hpp"
#include "Rizirara/Domain/Ebill/EBillEntity.hpp"

namespace veltro {

std::shared_ptr<SpanishInvoiceViewController> SpanishInvoicePresenter::viewController() const {
    return std::dynamic_pointer_cast<SpanishInvoiceViewController>(viewControllerObject());
}

void SpanishInvoicePresenter::presentScene() {
    // The callbacks hold the presenter weakly, so a pending load doesn't keep it alive. The base
    // class hands out a pointer to itself, hence the cast back to this class.
    std::weak_ptr<SpanishInvoicePresenter> weak = std::static_pointer_cast<SpanishInvoicePresenter>(appBaseWeak().lock());
    EBillScreens::loadSettings(
        weak.lock(),
        [weak](const rizirara::EBillEntity& settings) {
            auto presenter = weak.lock();
            auto screen = presenter ? presenter->viewController() : nullptr;
            // The screen may have gone while the settings were loading; then neither title nor
            // rows are set.
            if (!screen) return;
            EBillScreens::setTitle(screen, settings);
            screen->displayActionListRow(SpanishInvoiceViewModelBuilder(presenter).build());
        },
        [weak](const std::shared_ptr<ErrorEntity>& error) {
            // This block only reports the failure, under the billing summary's page name; showing
            // it is left to loadSettings.
            if (auto presenter = weak.lock()) {
                presenter->reportErrorAnalytics(
                    std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_BILLING_SUMMARY), error);
            }
        });
}

// Without a screen the tap is dropped, as the handler needs one to act on.
void SpanishInvoicePresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto screen = viewController()) ActionHandler::execute(item, screen);
}

bool SpanishInvoicePresenter::answers(const veltroui::ListRowItem& item) const { return ActionHandler::answers(item); }

// Virtual, and the load's failure block calls it through the presenter, so an override receives
// load failures too.
void SpanishInvoicePresenter::reportErrorAnalytics(const std::string& pageName,
                                                   const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING), pageName, {},
              errorEntity);
}

} // namespace veltro
