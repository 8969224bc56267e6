/*
 * Sets up the screen that lists the agreements: a vertical stack inside a scroll view, and a
 * second stack for the button. makeScene pairs the screen with its presenter, loadView creates the
 * views, and viewDidLoad registers the row cells and then starts the presenter's load, whose
 * result fills both stacks.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

std::shared_ptr<CartViewAgreementsViewController> CartViewAgreementsViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<CartViewAgreementsViewController>();
    screen->setPresenterObject(std::make_shared<CartViewAgreementsPresenter>());
    return screen;
}

std::shared_ptr<CartViewAgreementsPresenter> CartViewAgreementsViewController::presenter() const {
    return std::dynamic_pointer_cast<CartViewAgreementsPresenter>(presenterObject());
}

std::optional<std::string> CartViewAgreementsViewController::navigationTitle() {
    return getLocalizedString("Account.Agreements.Title");
}

// Names other than this class's own are passed to the base, so the name of an ancestor matches as
// well.
bool CartViewAgreementsViewController::isKindOf(std::string_view className) const {
    return className == "CartViewAgreementsViewController" || SalesBaseViewController::isKindOf(className);
}

void CartViewAgreementsViewController::loadView() {
    SalesBaseViewController::loadView();
    scrollView_ = std::make_shared<platform::ScrollView>();
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    // The scroll view becomes the stack's owner here. stackView_ is weak, so without this the
    // stack would be gone when loadView returns.
    scrollView_->addSubview(stack);
    stackView_ = stack;
    bottomStack_ = std::make_shared<platform::StackView>();
    bottomStack_->setAxis(platform::StackView::Axis::vertical);
    view()->addSubview(scrollView_);
    view()->addSubview(bottomStack_);
    setBottomStackView(bottomStack_);
    setContentscrollView(scrollView_);
}

void CartViewAgreementsViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    // The cells are registered before the load starts, because the rows are fetched by nib name
    // when the list is built.
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
