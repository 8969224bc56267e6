#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationPresenter.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/AutoPaymentConfirmationViewEntityBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewEntityBuilder.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

std::shared_ptr<PaymentConfirmationViewController> PaymentConfirmationPresenter::paymentConfirmationViewController()
    const {
    return std::dynamic_pointer_cast<PaymentConfirmationViewController>(viewControllerObject());
}

std::function<void()> PaymentConfirmationPresenter::dismissBlock() {
    // The "OK" row keeps the presenter as long as the rows live.
    auto presenter = std::static_pointer_cast<PaymentConfirmationPresenter>(appBaseWeak().lock());
    return [presenter] { presenter->dismissPaymentConfirmationView(); };
}

void PaymentConfirmationPresenter::presentScene() {
    std::weak_ptr<PaymentConfirmationPresenter> weak =
        std::static_pointer_cast<PaymentConfirmationPresenter>(appBaseWeak().lock());
    getMDN([weak](std::string number) {
        if (auto presenter = weak.lock()) presenter->phoneNumberText_ = std::move(number);
    });
    auto screen = paymentConfirmationViewController();
    if (!screen) return;
    const auto& data = screen->confirmationData();
    if (!data) {
        showDebugMessage("Confirmation data dont exists");
        // The screen hides its back button: without "OK" it would hold the
        // person with no way out of it.
        screen->displayPaymentConfirmation(PaymentConfirmationViewEntityBuilder::section(
            {PaymentConfirmationViewEntityBuilder::okButton(dismissBlock())}));
        return;
    }
    auto presenter = std::static_pointer_cast<PaymentConfirmationPresenter>(appBaseWeak().lock());
    screen->displayPaymentConfirmation(PaymentConfirmationViewEntityBuilder(presenter).build(*data, dismissBlock()));
}

void PaymentConfirmationPresenter::configureViewForAutoPay(const std::optional<AutoPayInfo>& autoPayInfo) {
    auto screen = paymentConfirmationViewController();
    if (!screen) return;
    if (!autoPayInfo) {
        // As for a payment without its data: the screen has no back button,
        // so an empty list would leave the person no way out.
        screen->displayPaymentConfirmation(PaymentConfirmationViewEntityBuilder::section(
            {PaymentConfirmationViewEntityBuilder::okButton(dismissBlock())}));
        return;
    }
    screen->displayPaymentConfirmation(AutoPaymentConfirmationViewEntityBuilder().build(*autoPayInfo, dismissBlock()));
}

void PaymentConfirmationPresenter::dismissPaymentConfirmationView() {
    if (auto screen = paymentConfirmationViewController()) screen->dismissPaymentConfirmationView();
}

void PaymentConfirmationPresenter::getMDN(std::function<void(std::string)> completion) {
    rizirara::SubscribersInteractorImpl().getPrimaryMDN(
        [completion](std::string number) {
            if (completion) completion(formatAsPhone(number));
        },
        [](std::shared_ptr<ErrorEntity>) {},
        // Only a cached answer is used: the network work is never run.
        [](std::function<void()>) {});
}

} // namespace veltro
