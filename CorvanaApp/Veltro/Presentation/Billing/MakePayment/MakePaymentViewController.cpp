/*
 * Hosts the payment form's scrolling area and leaves loading to its presenter. makeScene joins the
 * two, viewDidLoad registers the row cells and nests the vertical stack in the scroll view, and
 * every appearance then hands control to the presenter. The remaining methods push the
 * confirmation screen and present the terms dialog.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

MakePaymentViewController::MakePaymentViewController()
    : stackview_(std::make_shared<platform::StackView>()), scrollView_(std::make_shared<platform::ScrollView>()) {
    stackview_->setAxis(platform::StackView::Axis::vertical);
}

std::shared_ptr<MakePaymentViewController> MakePaymentViewController::makeScene() {
    // The presenter is attached before the screen is returned, so the first appearance already
    // finds one.
    auto screen = AppBaseViewController::fromInterfaceFile<MakePaymentViewController>();
    screen->setPresenterObject(std::make_shared<MakePaymentPresenter>());
    return screen;
}

// Gives null when no presenter is set or it is of another class, so callers test the result.
std::shared_ptr<MakePaymentPresenter> MakePaymentViewController::presenter() const {
    return std::dynamic_pointer_cast<MakePaymentPresenter>(presenterObject());
}

std::optional<std::string> MakePaymentViewController::navigationTitle() {
    return getLocalizedString("Billing.Summary.MakePayment");
}

void MakePaymentViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    // Registered on load, which comes before the first appearance, so the cells are known when the
    // presenter starts its pass.
    ApplicationListRowCells::registerAll();
    InputListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    scrollView_->addSubview(stackview_);
    view()->addSubview(scrollView_);
    setScrollView();
}

// Gives the base class the same scroll view that holds the stack.
void MakePaymentViewController::setScrollView() { setContentscrollView(scrollView_); }

void MakePaymentViewController::viewWillAppear(bool animated) {
    AppBaseViewController::viewWillAppear(animated);
    // Coming back from a pushed screen is an appearance too, so the presenter runs again then and
    // not only on first display.
    if (auto owner = presenter()) owner->presentScene();
}

// The window system has no storyboard segues: the confirmation screen is made
// from its own storyboard and given its data and the bill-pay type before it is
// pushed, which is all a segue to it would carry.
void MakePaymentViewController::postPaymentSuccess(const ConfirmationViewModel& confirmationViewModel) {
    auto confirmation = std::dynamic_pointer_cast<PaymentConfirmationViewController>(
        Utils::getStoryboardInitialViewController("PaymentConfirmation"));
    // The cast also yields null when the storyboard's first screen is of another class; nothing is
    // pushed in that case.
    if (!confirmation) return;
    confirmation->setConfirmationData(confirmationViewModel);
    confirmation->setType(PaymentConfirmationViewController::PaymentConfirmationType::billPay);
    // Data and type are set by now, so they are in place before the push can load the view.
    if (auto navigation = navigationController()) navigation->pushViewController(confirmation, true);
}

void MakePaymentViewController::showTermsAlert(const std::string& title, const std::string& message) {
    auto alert = veltroui::BaseAlertController::make(title, message);
    // The only action has no handler, so OK just closes the dialog and leaves the form as it was.
    alert->addAction(platform::AlertAction::make(getLocalizedString("OK"), platform::AlertAction::Style::standard));
    present(alert, true);
}

} // namespace veltro
