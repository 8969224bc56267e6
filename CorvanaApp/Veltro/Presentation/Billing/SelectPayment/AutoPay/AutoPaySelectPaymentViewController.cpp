/*
 * Assembles the automatic-payment list screen and narrows the base screen's presenter to the
 * automatic-payment type.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/AutoPay/AutoPaySelectPaymentViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/AutoPay/AutoPaySelectTableViewManager.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

// The table manager and the presenter are created here and attached before the screen is handed
// out, so callers receive it complete.
std::shared_ptr<AutoPaySelectPaymentViewController> AutoPaySelectPaymentViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<AutoPaySelectPaymentViewController>();
    screen->useSceneTable(std::make_shared<AutoPaySelectTableViewManager>());
    screen->setPresenterObject(std::make_shared<AutoPaySelectPaymentPresenter>());
    return screen;
}

std::shared_ptr<SelectPaymentPresenter> AutoPaySelectPaymentViewController::selectPaymentPresenter() const {
    return autoPayPresenter();
}

// Gives null when no presenter is set or it is of another type, and selectPaymentPresenter()
// passes that null on.
std::shared_ptr<AutoPaySelectPaymentPresenter> AutoPaySelectPaymentViewController::autoPayPresenter() const {
    return std::dynamic_pointer_cast<AutoPaySelectPaymentPresenter>(presenterObject());
}

std::optional<std::string> AutoPaySelectPaymentViewController::navigationTitle() {
    return getLocalizedString("Autopay.Title");
}

} // namespace veltro
