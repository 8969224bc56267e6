/*
 * Drives the language list from two entry points: presentScene asks for the settings and fills the
 * rows when they arrive, and selectedItem acts on a tapped row. The screen is looked up afresh
 * through viewController() at each step, because it may be gone by the time an answer comes.
 * answers() holds the rule for which rows can be tapped, and selectedItem relies on it before it
 * follows a row's link.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillLanguagePresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillLanguageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillScreens.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EbillLanguageViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/LanguageDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/SpanishInvoiceViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Ebill/EBillEntity.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

// Null when no screen is attached or it is of another type, so callers check the result before
// using it.
std::shared_ptr<EBillLanguageViewController> EBillLanguagePresenter::viewController() const {
    return std::dynamic_pointer_cast<EBillLanguageViewController>(viewControllerObject());
}

void EBillLanguagePresenter::presentScene() {
    // The callbacks keep only a weak reference, so a pending request does not keep the presenter
    // alive.
    std::weak_ptr<EBillLanguagePresenter> weak = std::static_pointer_cast<EBillLanguagePresenter>(appBaseWeak().lock());
    EBillScreens::loadSettings(
        weak.lock(),
        [weak](const rizirara::EBillEntity& settings) {
            auto presenter = weak.lock();
            auto screen = presenter ? presenter->viewController() : nullptr;
            // A lost presenter also gives a null screen, so this one check covers both and the
            // presenter can be passed to the builder below.
            if (!screen) return;
            EBillScreens::setTitle(screen, settings);
            screen->displayActionListRow(EbillLanguageViewModelBuilder().build(presenter));
        },
        [weak](const std::shared_ptr<ErrorEntity>& error) {
            if (auto presenter = weak.lock()) {
                presenter->reportErrorAnalytics(
                    std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_MANAGE_EBILL), error);
            }
        });
}

void EBillLanguagePresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item) return;
    auto screen = viewController();
    // English is matched by row id and needs no link. The delegate is told before the pop, while
    // this screen is still in place.
    if (item->id == EbillLanguageViewModelBuilder::kEnglishRow) {
        if (auto listener = screen ? screen->delegate() : nullptr) listener->selectedLanguage();
        if (auto navigation = screen ? screen->navigationController() : nullptr) navigation->popViewController(true);
        return;
    }
    // English has returned above, so a true answer here means that actionURI is set and names a
    // storyboard; the dereference below depends on that.
    if (!screen || !answers(*item)) return;
    auto storyboard = ActionHandler::getStoryboard(*item->actionURI);
    if (!storyboard) return;
    auto consent =
        std::dynamic_pointer_cast<SpanishInvoiceViewController>(Utils::getStoryboardInitialViewController(*storyboard));
    // A storyboard whose first screen is of another type ends here, with the language list still
    // showing.
    if (!consent) return;
    // The delegate is passed on before the swap, as this screen is about to leave the stack.
    consent->setInvoiceDelegate(screen->spanishInvoiceDelegate());
    Utils::popCurrentAndPushNewViewController(consent, screen, false);
}

// Keep in step with selectedItem. For example, a row that is not English and has no actionURI
// gives false, and a tap on it does nothing.
bool EBillLanguagePresenter::answers(const veltroui::ListRowItem& item) const {
    return item.id == EbillLanguageViewModelBuilder::kEnglishRow ||
           (item.actionURI && ActionHandler::getStoryboard(*item.actionURI));
}

void EBillLanguagePresenter::reportErrorAnalytics(const std::string& pageName,
                                                  const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING), pageName, {},
              errorEntity);
}

} // namespace veltro
