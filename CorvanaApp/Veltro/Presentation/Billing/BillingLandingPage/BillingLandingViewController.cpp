/*
 * Wires the Billing landing screen together and passes calls between its presenter and its table.
 * makeScene creates the table, its manager, the card stack and the presenter; viewDidLoad places
 * the table on the page with the stack as its header and connects the manager's delegate. Each
 * appearance then asks the presenter to load, and the results come back through the display
 * methods and cardsChanged.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingPresenter.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <algorithm>

namespace veltro {

std::shared_ptr<BillingLandingViewController> BillingLandingViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<BillingLandingViewController>();
    screen->tableManager_ = std::make_shared<CustomSectionHeightLRTVM>();
    screen->table_ = std::make_shared<platform::TableView>();
    screen->table_->setAccessibilityIdentifier("billingLanding.table");
    screen->tableManager_->setTableView(screen->table_);
    screen->setTableViewManagerObject(screen->tableManager_);
    // The cards head the table, so the page scrolls as one.
    screen->ownedStack_ = std::make_shared<platform::StackView>();
    screen->ownedStack_->setAxis(platform::StackView::Axis::vertical);
    screen->ownedStack_->setAccessibilityIdentifier("billingLanding.cards");
    // stackView_ is a weak pointer, so ownedStack_ has to hold the stack: with no strong reference
    // left, stackView() would answer null and the cards would have nowhere to go.
    screen->stackView_ = screen->ownedStack_;
    screen->setPresenterObject(std::make_shared<BillingLandingPresenter>());
    return screen;
}

std::shared_ptr<BillingLandingPresenter> BillingLandingViewController::billingLandingPresenter() const {
    // Answers null when the base holds no presenter or one of another type, so callers test the
    // result before using it.
    return std::dynamic_pointer_cast<BillingLandingPresenter>(presenterObject());
}

std::shared_ptr<CustomSectionHeightLRTVM> BillingLandingViewController::tableViewManager() const {
    return std::dynamic_pointer_cast<CustomSectionHeightLRTVM>(tableViewManagerObject());
}

std::optional<std::string> BillingLandingViewController::navigationTitle() {
    return getLocalizedString("Tab.Billing");
}

void BillingLandingViewController::viewDidLoad() {
    TabLandingViewController::viewDidLoad();
    // table_ is set in makeScene; a screen made another way skips this layout and leaves its view
    // as it is.
    if (table_) {
        const auto bounds = platform::Screen::main()->bounds();
        table_->setFrame({0, 0, bounds.width, bounds.height});
        // The table is the page: it takes the window's room and scrolls there,
        // where a table of the screen's height scrolled inside the page's own
        // scrolling, two scroll bars side by side.
        table_->setFillsScreen(true);
        view()->addSubview(table_);
        if (auto stack = stackView()) table_->setTableHeaderView(stack);
    }
    auto presenter = billingLandingPresenter();
    auto manager = tableViewManager();
    // The delegate is connected here, before viewDidAppear starts the first load, so rows have
    // someone to answer their taps once they are shown.
    if (presenter && manager) manager->setDelegate(presenter);
    if (manager) {
        manager->registerTableViewCell();
        manager->removeExtraDividers();
    }
}

void BillingLandingViewController::viewDidAppear(bool animated) {
    TabLandingViewController::viewDidAppear(animated);
    if (auto presenter = billingLandingPresenter()) presenter->presentScene();
}

void BillingLandingViewController::displayActionListRow(const std::vector<veltroui::ListRowSection>& sections) {
    // shared_from_this needs the screen to be owned by a shared_ptr already, as the one makeScene
    // returns is.
    if (auto manager = tableViewManager()) manager->displayActionListRow(sections, shared_from_this());
}

void BillingLandingViewController::displayCTAActionListRow(const std::shared_ptr<veltroui::ListRowItem>& item,
                                                           const platform::IndexPath& indexPath) {
    if (auto manager = tableViewManager()) manager->insertRow(item, indexPath);
}

// Hands the table the same stack again, since the header was first set in viewDidLoad, before the
// presenter's load filled it. Call it after a card is added to or removed from the stack.
void BillingLandingViewController::cardsChanged() {
    if (!table_) return;
    // The header's height follows its cards.
    table_->setTableHeaderView(stackView());
}

} // namespace veltro
