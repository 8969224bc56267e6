/*
 * Sets up the scrolling stack that holds the payoff rows and opens the confirmation screen once a
 * payoff has gone through. The stack and its scroll view exist from construction, so a view
 * manager can take the stack before the view loads; viewDidLoad then joins them to the screen.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Base/BasePaymentViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Base/BasePaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

BasePaymentViewController::BasePaymentViewController()
    : mainStackView_(std::make_shared<platform::StackView>()), scrollView_(std::make_shared<platform::ScrollView>()) {
    mainStackView_->setAxis(platform::StackView::Axis::vertical);
}

// Null when the screen's presenter is absent or of another kind, so callers check the result
// before use.
std::shared_ptr<BasePaymentPresenter> BasePaymentViewController::presenter() const {
    return std::dynamic_pointer_cast<BasePaymentPresenter>(presenterObject());
}

// An override has to call this one: without it the stack never enters the view tree and rows added
// to it stay unseen.
void BasePaymentViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    scrollView_->addSubview(mainStackView_);
    view()->addSubview(scrollView_);
    setContentscrollView(scrollView_);
}

// The window system has no storyboard segues: the confirmation screen is made
// from its own storyboard, given what a segue to it would carry (the data, and
// each payoff screen's type), and pushed.
void BasePaymentViewController::postPaymentSuccess(const ConfirmationViewModel& confirmationViewModel) {
    auto confirmation = std::dynamic_pointer_cast<PaymentConfirmationViewController>(
        Utils::getStoryboardInitialViewController(PaymentConfirmationViewController::kStoryboard));
    // The payoff is already made by now; without the screen nothing is pushed and the current one
    // stays.
    if (!confirmation) return;
    // Runs before the push, so the confirmation holds its data before it can appear.
    prepareConfirmation(*confirmation, confirmationViewModel);
    if (auto navigation = navigationController()) navigation->pushViewController(confirmation, true);
}

// An override calls this too or sets the data itself, or the confirmation opens without any.
void BasePaymentViewController::prepareConfirmation(PaymentConfirmationViewController& confirmation,
                                                    const ConfirmationViewModel& confirmationViewModel) {
    confirmation.setConfirmationData(confirmationViewModel);
}

} // namespace veltro
