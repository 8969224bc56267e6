#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/BillingTabNavigationController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"

namespace veltro {

namespace {
constexpr const char* kExpressPayWalletImage = "apple_pay";

std::string expressPayEntrySubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING);
}
} // namespace

std::shared_ptr<ExpressPayBillingPresenter> ExpressPayBillingPresenter::self() {
    return std::static_pointer_cast<ExpressPayBillingPresenter>(appBaseWeak().lock());
}

std::shared_ptr<ExpressPayBillingViewController> ExpressPayBillingPresenter::viewController() const {
    return std::dynamic_pointer_cast<ExpressPayBillingViewController>(viewControllerObject());
}

void ExpressPayBillingPresenter::setPaymentInteractor(std::shared_ptr<rizirara::PaymentInteractor> interactor) {
    paymentInteractor_ = std::move(interactor);
}

rizirara::ShowStatusBlock ExpressPayBillingPresenter::loadingBlock() {
    std::weak_ptr<ExpressPayBillingPresenter> weak = self();
    return [weak](std::function<void()> work) {
        if (auto presenter = weak.lock()) {
            presenter->indicateLoading({}, false, nullptr, std::move(work));
        } else if (work) {
            work();
        }
    };
}

void ExpressPayBillingPresenter::presentScene() {
    std::weak_ptr<ExpressPayBillingPresenter> weak = self();
    verifyAuthentication([weak] {
        auto presenter = weak.lock();
        auto screen = presenter ? presenter->viewController() : nullptr;
        auto stack = screen ? std::dynamic_pointer_cast<BillingTabNavigationController>(screen->navigationController())
                            : nullptr;
        if (!stack) return;
        stack->shouldSetExpressPayViewController(
            [weak](bool isDeviceUser) {
                auto shown = weak.lock();
                if (!shown) return;
                shown->indicateNotLoading([weak, isDeviceUser] {
                    auto entry = weak.lock();
                    if (entry && isDeviceUser) entry->callAPi();
                });
            },
            // The question failed: the list shows with what is known; no message.
            [weak](std::shared_ptr<ErrorEntity>) {
                auto shown = weak.lock();
                if (!shown) return;
                shown->indicateNotLoading([weak] {
                    if (auto entry = weak.lock()) entry->createExpressPayScreen();
                });
            },
            presenter->loadingBlock());
    });
}

void ExpressPayBillingPresenter::callAPi() {
    platform::DispatchGroup group;
    getAllowedPaymentNetworks(group, loadingBlock());
    std::weak_ptr<ExpressPayBillingPresenter> weak = self();
    group.notify(platform::DispatchQueue::main(), [weak] {
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->indicateNotLoading();
        presenter->createExpressPayScreen();
        presenter->reportAnalytics();
    });
}

void ExpressPayBillingPresenter::getAllowedPaymentNetworks(platform::DispatchGroup group,
                                                           rizirara::ShowStatusBlock status) {
    group.enter();
    if (!paymentInteractor_) paymentInteractor_ = std::make_shared<rizirara::PaymentInteractorImpl>();
    // The group is left on the first answer only.
    auto left = std::make_shared<bool>(false);
    std::weak_ptr<ExpressPayBillingPresenter> weak = self();
    paymentInteractor_->getApplePayNetworksAndEligibility(
        true,
        [weak, group, left](std::vector<platform::PKPaymentNetwork> networks, bool eligible) mutable {
            if (auto presenter = weak.lock()) {
                presenter->isApplePayEligible_ = eligible && veltroui::ApplePayManager::canMakePayments(networks);
                presenter->allowedNetworks_ = std::move(networks);
            }
            if (*left) return;
            *left = true;
            group.leave();
        },
        std::move(status));
}

void ExpressPayBillingPresenter::createExpressPayScreen() {
    auto screen = viewController();
    if (!screen) return;
    screen->displayActionListRow(ExpressPayBillingViewModelBuilder(self()).setUpBuilder());
}

void ExpressPayBillingPresenter::showPaymentMethodVC() {
    if (!isApplePayEligible_) {
        showExpressPay(false);
        return;
    }
    auto sheet = veltroui::BaseAlertController::make(std::nullopt, std::nullopt,
                                                     platform::AlertController::Style::actionSheet);
    sheet->addAction(buildPaywithCreditDebit());
    if (auto wallet = buildPaywithApplePay()) sheet->addAction(wallet);
    sheet->addAction(buildCancelButton());
    if (auto screen = viewController()) screen->present(sheet, true);
}

std::shared_ptr<platform::AlertAction> ExpressPayBillingPresenter::buildPaywithCreditDebit() {
    std::weak_ptr<ExpressPayBillingPresenter> weak = self();
    return platform::AlertAction::make(getLocalizedString("ExpressPay.paymentOption.CreditDebit"),
                                       platform::AlertAction::Style::standard, [weak](platform::AlertAction&) {
                                           if (auto presenter = weak.lock()) presenter->showExpressPay(false);
                                       });
}

std::shared_ptr<platform::AlertAction> ExpressPayBillingPresenter::buildPaywithApplePay() {
    std::weak_ptr<ExpressPayBillingPresenter> weak = self();
    // The wallet's row carries its mark instead of a caption.
    auto action = platform::AlertAction::make("", platform::AlertAction::Style::standard,
                                              [weak](platform::AlertAction&) {
                                                  if (auto presenter = weak.lock()) presenter->showExpressPay(true);
                                              });
    action->setAccessibilityIdentifier(kExpressPayWalletImage);
    return action;
}

std::shared_ptr<platform::AlertAction> ExpressPayBillingPresenter::buildCancelButton() {
    return platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel);
}

void ExpressPayBillingPresenter::showExpressPay(bool isApplePay) {
    auto storyboard = platform::Storyboard::named(ExpressPayPaymentMethodViewController::kStoryboard);
    auto form = std::dynamic_pointer_cast<ExpressPayPaymentMethodViewController>(
        storyboard ? storyboard->instantiateViewController(ExpressPayPaymentMethodViewController::kScene) : nullptr);
    auto screen = viewController();
    if (!form || !screen) return;
    form->setIsApplePayPayment(isApplePay);
    if (auto navigation = screen->navigationController()) navigation->pushViewController(form, true);
    reportDUMakeAPaymentAnalytics();
}

void ExpressPayBillingPresenter::reportAnalytics() {
    trackPage(expressPayEntrySubsection(),
              std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_EXPRESS_PAY_BILLING_EXPRESS_PAY));
}

void ExpressPayBillingPresenter::reportDUMakeAPaymentAnalytics() {
    using A = AnalyticsConstants;
    trackPage(expressPayEntrySubsection(), std::string(A::BillingConstants::PAGE_NAME_EXPRESS_PAY_MAKE_A_PAYMENT),
              {{std::string(A::KeyDefinitions::KEY_APP_SITE_SECTION),
                std::string(A::ContextVariables::CONTEXT_SITE_SECTION_MY_VELTRO_APP)},
               {std::string(A::KeyDefinitions::KEY_APP_SELF_SERVICE_INITIATION), std::string(A::KeyValues::KEY_VALUE_TRUE)},
               {std::string(A::KeyDefinitions::KEY_APP_SELF_SERVICE_TYPE),
                std::string(A::BillingConstants::SELF_SERVICE_EXPRESS_PAY)}});
}

} // namespace veltro
