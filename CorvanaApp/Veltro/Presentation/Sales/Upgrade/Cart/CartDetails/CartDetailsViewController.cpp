/*
 * Builds the cart details screen and starts the presenter's load passes. loadView makes the column
 * of upper block, segments and section, and the presenter's builder fills it later. Each
 * appearance and each segment change asks the presenter for a whole new pass, so the screen itself
 * keeps only its mode, the offer id and its views. The mode must be set before the view loads,
 * since the title and the first analytics report depend on it.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/CartDetailsViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/CartDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/DueInfoTableCells/DueInfoCell.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/MessageView.hpp"

namespace veltro {

// Gives the screen its presenter before returning it, so the view callbacks find one from the
// start.
std::shared_ptr<CartDetailsViewController> CartDetailsViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<CartDetailsViewController>();
    screen->setPresenterObject(std::make_shared<CartDetailsPresenter>());
    return screen;
}

// Has to run before the scene or its nibs are asked for by name. The message view's nib is a
// factory that makes its view when called.
void CartDetailsViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
    DueInfoCell::registerNib();
    platform::Nib::registerNib(kMessageViewNib, [] {
        return std::vector<std::shared_ptr<platform::View>>{veltroui::MessageView::make()};
    });
}

std::shared_ptr<CartDetailsPresenter> CartDetailsViewController::presenter() const {
    return std::dynamic_pointer_cast<CartDetailsPresenter>(presenterObject());
}

std::optional<std::string> CartDetailsViewController::navigationTitle() {
    switch (detailType_) {
        case DetailsType::confirm: return getLocalizedString("Order.Details.Title");
        case DetailsType::offer: return getLocalizedString("Sales.Financing.Details.Title");
        // Leaves the switch for the cart title below, which is thus also the fallback.
        case DetailsType::cart: break;
    }
    return getLocalizedString("Cart.Details.Title");
}

bool CartDetailsViewController::isKindOf(std::string_view className) const {
    return className == "CartDetailsViewController" || SalesBaseViewController::isKindOf(className);
}

// The scene: the upper block, the three segments (the monthly one selected
// at first) and the section under them, in one scrolled column.
void CartDetailsViewController::loadView() {
    SalesBaseViewController::loadView();
    auto page = loadScrolledPage(12);
    scrollView_ = page.scrollView;
    bottomStack_ = page.bottomStack;
    auto top = std::make_shared<platform::StackView>();
    top->setAxis(platform::StackView::Axis::vertical);
    // The segments start with blank titles and hidden, so no unlabelled switch shows before
    // content arrives.
    auto segments = std::make_shared<platform::SegmentedControl>(std::vector<std::string>{"", "", ""});
    segments->setSelectedSegmentIndex(0);
    segments->setHidden(true);
    auto content = std::make_shared<platform::StackView>();
    content->setAxis(platform::StackView::Axis::vertical);
    page.stackView->addArrangedSubview(top);
    page.stackView->addArrangedSubview(segments);
    page.stackView->addArrangedSubview(content);
    // These outlets are weak, so they are set from locals that the page's column already holds;
    // without that owner they would be empty after this method.
    topStackView_ = top;
    segmentControl_ = segments;
    contentStackView_ = content;
    // The control's action holds the screen weakly, because the screen's view tree holds the
    // control and a strong capture would form a cycle.
    std::weak_ptr<CartDetailsViewController> weak =
        std::static_pointer_cast<CartDetailsViewController>(shared_from_this());
    segments->addAction(platform::ControlEvent::valueChanged, [weak] {
        if (auto screen = weak.lock()) screen->segmentChanged();
    });
}

void CartDetailsViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    // The row cells are registered here, before the first appearance starts a pass that builds the
    // page.
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    if (auto owner = presenter()) owner->reportAnalytics();
}

// Coming back to this page from another one also reloads it, not just the first showing.
void CartDetailsViewController::viewDidAppear(bool animated) {
    SalesBaseViewController::viewDidAppear(animated);
    if (auto owner = presenter()) owner->presentScene();
}

// Runs the full load, not just a redraw of the section. With two quick changes the presenter's
// pass checks drop the earlier pass, so the page is built for the later one.
void CartDetailsViewController::segmentChanged() {
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
