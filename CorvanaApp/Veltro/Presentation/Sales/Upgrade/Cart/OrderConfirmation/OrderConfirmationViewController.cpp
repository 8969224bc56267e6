/*
 * Sets up the confirmation screen and leaves its content to OrderConfirmationPresenter. makeScene
 * joins screen, table manager and presenter; viewDidLoad then prepares cells and the bottom stack
 * and starts the presenter, which later hands the finished sections to displayOrderConfirmation.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/OrderConfirmationViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/OrderConfirmationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

// The presenter and the table manager are attached here, before the view loads. viewDidLoad and
// displayOrderConfirmation look them up again and quietly do nothing when one is absent.
std::shared_ptr<OrderConfirmationViewController> OrderConfirmationViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<OrderConfirmationViewController>();
    // The trade-in, next-steps and promotion sections are headed by their names.
    screen->useSceneTable(std::make_shared<CustomSectionHeightLRTVM>());
    screen->setPresenterObject(std::make_shared<OrderConfirmationPresenter>());
    return screen;
}

void OrderConfirmationViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
}

std::shared_ptr<OrderConfirmationPresenter> OrderConfirmationViewController::orderConfirmationPresenter() const {
    return std::dynamic_pointer_cast<OrderConfirmationPresenter>(presenterObject());
}

std::shared_ptr<ListRowTableViewManager> OrderConfirmationViewController::orderConfirmationTableViewManager() const {
    return std::dynamic_pointer_cast<ListRowTableViewManager>(tableViewManagerObject());
}

// The screen passes itself along with the sections, so it has to be owned by a shared_ptr already;
// shared_from_this throws otherwise.
void OrderConfirmationViewController::displayOrderConfirmation(const std::vector<veltroui::ListRowSection>& sections) {
    if (auto manager = orderConfirmationTableViewManager()) manager->displayActionListRow(sections, shared_from_this());
}

void OrderConfirmationViewController::viewDidLoad() {
    SalesListRowViewController::viewDidLoad();
    // Called for its effect alone, as the result is dropped. Both registrations come before
    // presentScene, which leads to the rows that need these cells.
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    // The order is already placed, so going back into the checkout is not offered.
    navigationItem().setHidesBackButton(true);
    // The scene's stack below the table: the totals card and OK.
    cartSummaryStackView_ = std::make_shared<platform::StackView>();
    cartSummaryStackView_->setAxis(platform::StackView::Axis::vertical);
    view()->addSubview(cartSummaryStackView_);
    setBottomStackView(cartSummaryStackView_);
    // Comes last because presentScene may act at once, for instance with the alert for a missing
    // order, and because the page it builds needs the stack set up above.
    if (auto presenter = orderConfirmationPresenter()) presenter->presentScene();
}

// Runs on each appearance, so also when the person returns from the cart details, and not just
// after the first load.
void OrderConfirmationViewController::viewDidAppear(bool animated) {
    SalesListRowViewController::viewDidAppear(animated);
    if (auto presenter = orderConfirmationPresenter()) presenter->requestAppStoreReview();
}

std::optional<std::string> OrderConfirmationViewController::navigationTitle() {
    return getLocalizedString("Order.Confirmation");
}

bool OrderConfirmationViewController::isKindOf(std::string_view className) const {
    return className == "OrderConfirmationViewController" || SalesListRowViewController::isKindOf(className);
}

} // namespace veltro
