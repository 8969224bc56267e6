/*
 * Ties the lease buyout to the shared payment screen: the base supplies the form, and this class
 * adds its presenter, title and confirmation type. makeScene attaches the presenter, and each
 * appearance then tells it to reload. The base reaches the same presenter through presenter(),
 * which forwards to the typed getter.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

ZuvaBuyoutViewController::ZuvaBuyoutViewController() = default;

std::shared_ptr<ZuvaBuyoutViewController> ZuvaBuyoutViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ZuvaBuyoutViewController>();
    screen->setPresenterObject(std::make_shared<ZuvaBuyoutPresenter>());
    return screen;
}

std::shared_ptr<BasePaymentPresenter> ZuvaBuyoutViewController::presenter() const { return zuvaBuyoutPresenter(); }

std::shared_ptr<ZuvaBuyoutPresenter> ZuvaBuyoutViewController::zuvaBuyoutPresenter() const {
    // Null if no presenter is attached or it is of another type.
    return std::dynamic_pointer_cast<ZuvaBuyoutPresenter>(presenterObject());
}

void ZuvaBuyoutViewController::viewDidAppear(bool animated) {
    // The base finishes its own appearance work before the load begins.
    BasePaymentViewController::viewDidAppear(animated);
    if (auto owner = zuvaBuyoutPresenter()) owner->presentScene();
}

std::optional<std::string> ZuvaBuyoutViewController::navigationTitle() {
    return getLocalizedString("IB.PPO.Navigation.Title");
}

void ZuvaBuyoutViewController::prepareConfirmation(PaymentConfirmationViewController& confirmation,
                                                   const ConfirmationViewModel& confirmationViewModel) {
    BasePaymentViewController::prepareConfirmation(confirmation, confirmationViewModel);
    // Set after the base has prepared the confirmation, so the payoff type is the last one
    // written.
    confirmation.setType(PaymentConfirmationViewController::PaymentConfirmationType::zuvaPayoff);
}

} // namespace veltro
