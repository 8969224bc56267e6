/*
 * Drives the express payment entry from each appearance to the form. presentScene checks
 * authentication and asks the Billing tab's stack about the user; for a device user callAPi then
 * runs two lookups side by side under one dispatch group, and their results land in the
 * presenter's flags. Once both have answered, the list is built from those flags and the page is
 * tracked. The pay button later reads the same wallet flag to choose between the card form and the
 * choice sheet. Callbacks hold the presenter weakly, so an answer that comes after the screen has
 * closed changes nothing.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingTabNavigationController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/OpenPaymentNotice.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayChoiceSheet.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <functional>
#include <utility>

namespace veltro {

namespace {
std::string expressPayEntrySubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING);
}
} // namespace

std::shared_ptr<ExpressPayBillingPresenter> ExpressPayBillingPresenter::self() {
    // Null once no shared owner is left; a weak pointer made from that never locks, so the
    // callbacks that hold it do nothing.
    return std::static_pointer_cast<ExpressPayBillingPresenter>(appBaseWeak().lock());
}

std::shared_ptr<ExpressPayBillingViewController> ExpressPayBillingPresenter::viewController() const {
    // Null when no screen is attached or it is of another type, so callers check it before use.
    return std::dynamic_pointer_cast<ExpressPayBillingViewController>(viewControllerObject());
}

void ExpressPayBillingPresenter::setPaymentInteractor(std::shared_ptr<rizirara::PaymentInteractor> interactor) {
    // Takes effect from the next callAPi, which makes its own interactor only when none is set.
    paymentInteractor_ = std::move(interactor);
}

rizirara::ShowStatusBlock ExpressPayBillingPresenter::loadingBlock() {
    return PaymentFormLoads::loadingBlock(appBaseWeak());
}

void ExpressPayBillingPresenter::presentScene() {
    std::weak_ptr<ExpressPayBillingPresenter> weak = self();
    verifyAuthentication([weak] {
        auto presenter = weak.lock();
        auto screen = presenter ? presenter->viewController() : nullptr;
        auto stack = screen ? std::dynamic_pointer_cast<BillingTabNavigationController>(screen->navigationController())
                            : nullptr;
        // A stack implies a screen, and a screen implies the presenter, so this one check also
        // covers the use of `presenter` further down. Outside the Billing tab's stack nothing is
        // loaded.
        if (!stack) return;
        stack->shouldSetExpressPayViewController(
            [weak](bool isDeviceUser) {
                auto shown = weak.lock();
                if (!shown) return;
                shown->indicateNotLoading([weak, isDeviceUser] {
                    auto entry = weak.lock();
                    // For a user who is not a device user only the loading indicator goes; nothing
                    // is looked up and the list is not rebuilt.
                    if (entry && isDeviceUser) entry->callAPi();
                });
            },
            // The question failed: the list shows with what is known; no message.
            [weak](std::shared_ptr<ErrorEntity>) {
                auto shown = weak.lock();
                if (!shown) return;
                shown->indicateNotLoading([weak] {
                    // Builds from the flags as the last load left them, or from their false
                    // defaults before any load. The page is not tracked on this road.
                    if (auto entry = weak.lock()) entry->createExpressPayScreen();
                });
            },
            presenter->loadingBlock());
    });
}

void ExpressPayBillingPresenter::callAPi() {
    platform::DispatchGroup group;
    std::weak_ptr<ExpressPayBillingPresenter> weak = self();
    if (!paymentInteractor_) paymentInteractor_ = std::make_shared<rizirara::PaymentInteractorImpl>();
    // No load pass is given, so answers are not filtered by age; the weak pointer is what drops
    // them once the presenter is gone. `true` asks under the guest rules. walletNetworks enters
    // and leaves the group by itself.
    PaymentFormLoads::walletNetworks({appBaseWeak(), group, std::nullopt, loadingBlock()}, paymentInteractor_, true,
                                     [weak](auto networks, bool supported) {
                                         if (auto presenter = weak.lock()) {
                                             presenter->isApplePayEligible_ = supported;
                                             presenter->allowedNetworks_ = std::move(networks);
                                         }
                                     });
    // OpenPaymentNotice::first is not handed the group, so it is entered and left by hand here.
    // Count: 1 after walletNetworks has entered, 2 after this line, and back to 0 when both have
    // answered.
    group.enter();
    auto leave = [group]() mutable { group.leave(); };
    OpenPaymentNotice::first(appBaseWeak(), openPaymentInteractor_, OpenPaymentNotice::Road::landing, loadingBlock(),
                             [weak, leave](const rizirara::OpenPaymentResolution& resolution) mutable {
                                 if (auto presenter = weak.lock()) {
                                     using Resolved = rizirara::OpenPaymentResolution::State;
                                     // Both flags are written on every answer, so a state found by
                                     // an earlier load is cleared. One state sets at most one of
                                     // them; any state other than sending or open sets both to
                                     // false.
                                     presenter->paymentOnItsWay_ = resolution.state == Resolved::sending;
                                     presenter->paymentOutcomeOpen_ = resolution.state == Resolved::open;
                                 }
                                 // Outside the presenter check on purpose: the group has to be
                                 // left even when the presenter is gone.
                                 leave();
                             });
    // Registered after both enters; any earlier, it could fire before the second lookup had begun.
    // The list is built only here, since the builder reads the flags the two answers write.
    group.notify(platform::DispatchQueue::main(), [weak] {
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->indicateNotLoading();
        presenter->createExpressPayScreen();
        presenter->reportAnalytics();
    });
}

void ExpressPayBillingPresenter::createExpressPayScreen() {
    auto screen = viewController();
    if (!screen) return;
    // A new builder for each build, because it appends its section to its own list.
    screen->displayActionListRow(ExpressPayBillingViewModelBuilder(self()).setUpBuilder());
}

void ExpressPayBillingPresenter::showPaymentMethodVC() {
    // False until a load has found the wallet usable, so an early tap goes straight to the card
    // form.
    if (!isApplePayEligible_) {
        showExpressPay(false);
        return;
    }
    std::weak_ptr<ExpressPayBillingPresenter> weak = self();
    auto sheet = ExpressPayChoiceSheet::make([weak](bool isApplePay) {
        if (auto presenter = weak.lock()) presenter->showExpressPay(isApplePay);
    });
    if (auto screen = viewController()) screen->present(sheet, true);
}

void ExpressPayBillingPresenter::showExpressPay(bool isApplePay) {
    // The form's page is tracked only when openForm reports true.
    if (ExpressPayChoiceSheet::openForm(viewController(), isApplePay)) reportDUMakeAPaymentAnalytics();
}

void ExpressPayBillingPresenter::reportAnalytics() {
    trackPage(expressPayEntrySubsection(),
              std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_EXPRESS_PAY_BILLING_EXPRESS_PAY));
}

void ExpressPayBillingPresenter::reportDUMakeAPaymentAnalytics() {
    using A = AnalyticsConstants;
    // Same subsection as the entry's page, with three more values that mark the start of an
    // express payment.
    trackPage(expressPayEntrySubsection(), std::string(A::BillingConstants::PAGE_NAME_EXPRESS_PAY_MAKE_A_PAYMENT),
              {{std::string(A::KeyDefinitions::KEY_APP_SITE_SECTION),
                std::string(A::ContextVariables::CONTEXT_SITE_SECTION_MY_VELTRO_APP)},
               {std::string(A::KeyDefinitions::KEY_APP_SELF_SERVICE_INITIATION), std::string(A::KeyValues::KEY_VALUE_TRUE)},
               {std::string(A::KeyDefinitions::KEY_APP_SELF_SERVICE_TYPE),
                std::string(A::BillingConstants::SELF_SERVICE_EXPRESS_PAY)}});
}

} // namespace veltro
