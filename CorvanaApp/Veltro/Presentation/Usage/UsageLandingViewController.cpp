/*
 * Sets up the Usage tab's table screen and passes calls between its table manager and its
 * presenter. makeScene creates the table, the manager and the presenter and stores the last two in
 * the base class, from where the two typed getters read them back. viewDidLoad makes the presenter
 * the manager's delegate, and viewDidAppear then asks it for content. Sections handed to
 * displayActionListRow go on to the manager.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLandingViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ViewLayout.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLandingPresenter.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<UsageLandingViewController> UsageLandingViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<UsageLandingViewController>();
    screen->tableManager_ = std::make_shared<CustomSectionHeightLRTVM>();
    screen->table_ = std::make_shared<platform::TableView>();
    screen->table_->setAccessibilityIdentifier("usageLanding.table");
    screen->tableManager_->setTableView(screen->table_);
    screen->setTableViewManagerObject(screen->tableManager_);
    auto presenter = std::make_shared<UsageLandingPresenter>();
    screen->setPresenterObject(presenter);
    return screen;
}

// Null when the base class holds no manager or one of another type, so the methods of this class
// test the result before they use it.
std::shared_ptr<CustomSectionHeightLRTVM> UsageLandingViewController::tableViewManager() const {
    return std::dynamic_pointer_cast<CustomSectionHeightLRTVM>(tableViewManagerObject());
}

std::shared_ptr<UsageLandingPresenter> UsageLandingViewController::presenter() const {
    return std::dynamic_pointer_cast<UsageLandingPresenter>(presenterObject());
}

void UsageLandingViewController::viewDidLoad() {
    TabLandingViewController::viewDidLoad();
    // Without a frame of its own the table takes the room the window gives the screen.
    if (table_) view()->addSubview(table_);
    auto presenter = this->presenter();
    auto manager = tableViewManager();
    if (presenter && manager) manager->setDelegate(presenter);
    if (manager) {
        manager->registerTableViewCell();
        manager->removeExtraDividers();
    }
}

void UsageLandingViewController::viewDidAppear(bool animated) {
    TabLandingViewController::viewDidAppear(animated);
    // Runs on each appearance, not once in viewDidLoad, so coming back to the screen starts
    // presentScene again.
    if (auto presenter = this->presenter()) presenter->presentScene();
}

std::optional<std::string> UsageLandingViewController::navigationTitle() {
    return getLocalizedString("Usage");
}

void UsageLandingViewController::tabSelected() {
    auto manager = tableViewManager();
    // A missing manager and a manager without a table both end up as a null table here, and the
    // scroll is then skipped.
    if (auto table = manager ? manager->tableView() : nullptr) ViewLayout::scrollToTop(*table);
}

void UsageLandingViewController::displayActionListRow(const std::vector<veltroui::ListRowSection>& sections) {
    if (auto manager = tableViewManager()) manager->displayActionListRow(sections, shared_from_this());
}

void UsageLandingViewController::scrollToSelectedListRow(const platform::IndexPath& indexPath) {
    auto manager = tableViewManager();
    if (auto table = manager ? manager->tableView() : nullptr) {
        table->selectRow(indexPath, true);
        // The row is brought into sight only as far as it takes: this table
        // fills the window and scrolls with the screen, and has no placing of
        // a row in the middle of what shows.
        table->scrollToRow(indexPath, true);
    }
}

} // namespace veltro
