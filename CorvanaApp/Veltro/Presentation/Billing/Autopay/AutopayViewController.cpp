/*
 * Sets up an empty scrolling page when the view loads and passes each appearance on to the
 * presenter, which does the loading. Apart from the method id an opener may set, the screen keeps
 * no billing data. It offers the bare stack that rows are later added to.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

// Both views exist from construction, so their getters never return null; viewDidLoad only
// attaches them to the screen.
AutopayViewController::AutopayViewController()
    : stackView_(std::make_shared<platform::StackView>()), scrollView_(std::make_shared<platform::ScrollView>()) {
    stackView_->setAxis(platform::StackView::Axis::vertical);
}

std::shared_ptr<AutopayViewController> AutopayViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<AutopayViewController>();
    screen->setPresenterObject(std::make_shared<AutopayPresenter>());
    return screen;
}

std::shared_ptr<AutopayPresenter> AutopayViewController::presenter() const {
    // The base class holds the presenter under a more general type. The cast gives null when none
    // is set or it is of another type, so callers test the result.
    return std::dynamic_pointer_cast<AutopayPresenter>(presenterObject());
}

std::optional<std::string> AutopayViewController::navigationTitle() { return getLocalizedString("Autopay.Title"); }

void AutopayViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    InputListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    scrollView_->addSubview(stackView_);
    view()->addSubview(scrollView_);
    setContentscrollView(scrollView_);
}

void AutopayViewController::viewDidAppear(bool animated) {
    AppBaseViewController::viewDidAppear(animated);
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
