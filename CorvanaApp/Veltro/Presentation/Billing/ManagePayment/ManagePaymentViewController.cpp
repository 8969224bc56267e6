/*
 * Runs the screen that lists stored payment methods and connects it to its presenter. makeScene()
 * pairs the two, viewDidLoad() puts the stack inside the scroll view and the scroll view inside
 * the root view, and viewWillAppear() asks the presenter to present the page. The back button goes
 * through backButtonClicked(), where the presenter's canProceed() decides between leaving at once
 * and asking first. Calls on the presenter are guarded, because presenter() can return null.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentAddCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentPresenter.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

// Both views exist from construction on, so stackView() and scrollView() are not null even before
// the view has loaded; the row builder dereferences the stack without a check.
ManagePaymentViewController::ManagePaymentViewController()
    : stackView_(std::make_shared<platform::StackView>()), scrollView_(std::make_shared<platform::ScrollView>()) {
    stackView_->setAxis(platform::StackView::Axis::vertical);
}

std::shared_ptr<ManagePaymentViewController> ManagePaymentViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ManagePaymentViewController>();
    screen->setPresenterObject(std::make_shared<ManagePaymentPresenter>());
    return screen;
}

// Null when no presenter object is set or when it is of another type, so callers test the result
// before using it.
std::shared_ptr<ManagePaymentPresenter> ManagePaymentViewController::presenter() const {
    return std::dynamic_pointer_cast<ManagePaymentPresenter>(presenterObject());
}

std::optional<std::string> ManagePaymentViewController::navigationTitle() {
    return getLocalizedString("ManagePayment.Title");
}

void ManagePaymentViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    // The registries and nibs are set up before viewWillAppear() first calls presentScene().
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    InputListRowCells::registerAll();
    CreditCardTableViewCell::registerNib();
    ManagePaymentAddCell::registerNib();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    scrollView_->addSubview(stackView_);
    view()->addSubview(scrollView_);
    setContentScrollView();
    if (auto owner = presenter()) owner->setTextValidator();
    overrideBackButton();
}

void ManagePaymentViewController::setContentScrollView() { setContentscrollView(scrollView_); }

void ManagePaymentViewController::viewWillAppear(bool animated) {
    AppBaseViewController::viewWillAppear(animated);
    if (auto owner = presenter()) owner->presentScene();
}

void ManagePaymentViewController::overrideBackButton() {
    // The button's closure holds the screen weakly: the screen's own navigation item keeps the
    // button, so a strong pointer would form a cycle. shared_from_this() needs a screen already
    // owned by a shared_ptr, which rules out calling this from the constructor.
    std::weak_ptr<platform::ViewController> weak = shared_from_this();
    navigationItem().setLeftBarButtonItem(UIUtil::backArrowButton([weak] {
        if (auto screen = std::static_pointer_cast<ManagePaymentViewController>(weak.lock())) screen->backButtonClicked();
    }));
}

void ManagePaymentViewController::backButtonClicked() {
    auto owner = presenter();
    // Without a presenter there is nothing to ask, so the screen simply closes.
    if (owner && !owner->canProceed()) {
        std::weak_ptr<platform::ViewController> weak = shared_from_this();
        showLoseDataAlert([weak] {
            auto screen = weak.lock();
            if (!screen) return;
            if (auto stack = screen->navigationController()) stack->popViewController(true);
        });
        // The screen stays in place under the alert; only the "Continue" closure pops it.
        return;
    }
    popVC(true);
}

void ManagePaymentViewController::showLoseDataAlert(std::function<void()> continuation) {
    if (auto owner = presenter()) owner->reportLossDataWarningAnalytics();
    auto alert = veltroui::BaseAlertController::make(getLocalizedString("ManagePayment.CollapseCellWarningTitle"),
                                                     getLocalizedString("ManagePayment.CollapseCellWarningMessage"));
    alert->addAction(platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel));
    alert->addAction(platform::AlertAction::make(getLocalizedString("Continue"), platform::AlertAction::Style::standard,
                                                 [continuation = std::move(continuation)](platform::AlertAction&) {
                                                     // Calling an empty std::function would throw, so an
                                                     // empty continuation makes "Continue" just close the
                                                     // alert.
                                                     if (continuation) continuation();
                                                 }));
    present(alert, true);
}

} // namespace veltro
