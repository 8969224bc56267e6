/*
 * Loads the past payments and passes their rows to the screen, or shows and reports the failure.
 * Each load takes a pass number, and an answer is displayed only while its pass is the current
 * one. Both outcomes first end the loading indicator and do their work in the block given to it.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/PaymentActivityPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/PaymentActivityViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/PaymentActivityViewEntityBuilder.hpp"
#include "Rizirara/Domain/Payment/PastPaymentsInteractorImpl.hpp"

namespace veltro {

std::shared_ptr<PaymentActivityViewController> PaymentActivityPresenter::paymentActivityViewController() const {
    return std::dynamic_pointer_cast<PaymentActivityViewController>(viewControllerObject());
}

void PaymentActivityPresenter::presentScene() {
    // The answers hold the presenter until they are delivered; they only ask
    // whether the screen is still there.
    auto self = std::static_pointer_cast<PaymentActivityPresenter>(appBaseWeak().lock());
    // The lock gives null once the presenter is no longer owned; no load is started then.
    if (!self) return;
    const auto pass = beginLoadPass();
    // The interactor takes three callbacks: the payments, the error, and one that receives the
    // loading work and runs it under the loading indicator.
    rizirara::PastPaymentsInteractorImpl().getPastPayments(
        [self, pass](std::vector<std::shared_ptr<rizirara::PastPaymentEntity>> payments) {
            self->indicateNotLoading([self, pass, payments = std::move(payments)] {
                // An answer overtaken by a newer load is dropped here, so old rows can't replace
                // newer ones.
                if (!self->isCurrentLoadPass(pass)) return;
                auto screen = self->paymentActivityViewController();
                if (!screen) return;
                screen->displayPaymentActivity(PaymentActivityViewEntityBuilder().build(payments));
            });
        },
        [self, pass](std::shared_ptr<ErrorEntity> error) {
            self->indicateNotLoading([self, pass, error] { self->failLoad(pass, error, true); });
            // Reported outside the block above, so the report depends neither on the indicator
            // ending nor on the pass still being current.
            self->reportErrorAnalytics(std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_PAYMENT_ACTIVITY),
                                       error);
        },
        [self](std::function<void()> work) { self->indicateLoading({}, false, nullptr, std::move(work)); });
}

void PaymentActivityPresenter::reportErrorAnalytics(const std::string& pageName,
                                                    const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING), pageName, {},
              errorEntity);
}

} // namespace veltro
