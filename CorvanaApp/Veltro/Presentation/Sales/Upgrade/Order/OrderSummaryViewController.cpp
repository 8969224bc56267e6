/*
 * Sets up the checkout summary's views in code and ties the screen to its presenter. The screen
 * gets its presenter as the scene is made, loading the view puts one vertical stack inside a
 * scroll view, and each appearance then asks the presenter to fill it. Both views are owned here,
 * while the accessors read weak references that loadView points at them.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

std::shared_ptr<OrderSummaryViewController> OrderSummaryViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<OrderSummaryViewController>();
    screen->setPresenterObject(std::make_shared<OrderSummaryPresenter>());
    return screen;
}

void OrderSummaryViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
}

// Null when the stored object is missing or of another type, which is why viewWillAppear checks
// it.
std::shared_ptr<OrderSummaryPresenter> OrderSummaryViewController::presenter() const {
    return std::dynamic_pointer_cast<OrderSummaryPresenter>(presenterObject());
}

void OrderSummaryViewController::loadView() {
    SalesListRowViewController::loadView();
    ownedScrollView_ = std::make_shared<platform::ScrollView>();
    ownedStackView_ = std::make_shared<platform::StackView>();
    ownedStackView_->setAxis(platform::StackView::Axis::vertical);
    ownedStackView_->setSpacing(12);
    ownedStackView_->setLayoutMargins({12, 12, 12, 12});
    ownedScrollView_->addSubview(ownedStackView_);
    view()->addSubview(ownedScrollView_);
    // The accessors read only these weak references, so without the two assignments they would not
    // find the views just created.
    scrollView_ = ownedScrollView_;
    stackView_ = ownedStackView_;
}

void OrderSummaryViewController::setContentScrollView() { setContentscrollView(scrollView()); }

void OrderSummaryViewController::viewDidLoad() {
    SalesListRowViewController::viewDidLoad();
    // The cells are registered here because the page is first built in viewWillAppear, which comes
    // after viewDidLoad.
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    setContentScrollView();
}

void OrderSummaryViewController::viewWillAppear(bool animated) {
    SalesListRowViewController::viewWillAppear(animated);
    if (auto owner = presenter()) owner->presentScene();
}

void OrderSummaryViewController::viewWillDisappear(bool animated) {
    SalesListRowViewController::viewWillDisappear(animated);
    // Ends any edit still open, so the keyboard does not stay up over the next screen.
    view()->endEditing(true);
}

std::optional<std::string> OrderSummaryViewController::navigationTitle() {
    return getLocalizedString("Sales.Order.Summary.Title");
}

bool OrderSummaryViewController::isKindOf(std::string_view className) const {
    return className == "OrderSummaryViewController" || SalesListRowViewController::isKindOf(className);
}

} // namespace veltro
