/*
 * Builds the express payment screen's view tree and connects it to its presenter, which does the
 * loading and fills the stack. The scene factory attaches the presenter before the view loads,
 * because loading the view is what starts the presenter's work. Once a payment succeeds, control
 * comes back here with the confirmation data, and the next screen is pushed.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

// The stack and scroll view exist from construction, so their getters return usable views even
// before the view loads.
ExpressPayPaymentMethodViewController::ExpressPayPaymentMethodViewController()
    : stackView_(std::make_shared<platform::StackView>()), scrollView_(std::make_shared<platform::ScrollView>()) {
    stackView_->setAxis(platform::StackView::Axis::vertical);
}

std::shared_ptr<ExpressPayPaymentMethodViewController> ExpressPayPaymentMethodViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ExpressPayPaymentMethodViewController>();
    screen->setPresenterObject(std::make_shared<ExpressPayPaymentMethodPresenter>());
    return screen;
}

// Null when no presenter is attached or it is of another type, so callers test the result before
// using it.
std::shared_ptr<ExpressPayPaymentMethodPresenter> ExpressPayPaymentMethodViewController::presenter() const {
    return std::dynamic_pointer_cast<ExpressPayPaymentMethodPresenter>(presenterObject());
}

std::optional<std::string> ExpressPayPaymentMethodViewController::navigationTitle() {
    return getLocalizedString("ExpressPay.Navigation.Title");
}

void ExpressPayPaymentMethodViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    InputListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    scrollView_->addSubview(stackView_);
    view()->addSubview(scrollView_);
    setScrollView();
    // Comes last: the cells are registered and the stack already sits in the view when the
    // presenter starts.
    if (auto owner = presenter()) owner->presentScene();
}

void ExpressPayPaymentMethodViewController::setScrollView() { setContentscrollView(scrollView_); }

// The window system has no storyboard segues: the confirmation screen is made
// from its own storyboard, given the data and the express-pay type a segue to
// it would carry, and pushed.
void ExpressPayPaymentMethodViewController::postPaymentSuccess(const ConfirmationViewModel& confirmationViewModel) {
    auto confirmation = std::dynamic_pointer_cast<PaymentConfirmationViewController>(
        Utils::getStoryboardInitialViewController(PaymentConfirmationViewController::kStoryboard));
    // If the storyboard yields no screen of this type, nothing is pushed and the payment form
    // stays in view.
    if (!confirmation) return;
    confirmation->setConfirmationData(confirmationViewModel);
    confirmation->setType(PaymentConfirmationViewController::PaymentConfirmationType::expressPay);
    // Data and type are set before the push, so the confirmation never appears without them.
    if (auto navigation = navigationController()) navigation->pushViewController(confirmation, true);
}

} // namespace veltro
