/*
 * Stacks three container views and a table from the top of the page, using heights kept on the
 * screen object. Making the scene attaches the table manager and the presenter; loading the view
 * then adds the containers and the table and makes the presenter the manager's delegate. After
 * that, a change of the banner or carousel height stores the new number and runs the shared layout
 * pass again, which moves everything below it. Each appearance hands control to the presenter, and
 * rows given for display go on to the table manager.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/TargetCarrierAlertView/TargetCarrierAlertView.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ViewLayout.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingPresenter.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/View.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/SubscriberSelectTableViewCell.hpp"

#include <algorithm>

namespace veltro {

std::shared_ptr<AccountLandingViewController> AccountLandingViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<AccountLandingViewController>();
    // Its sections' names are drawn as headings, as the other tab landings' are.
    screen->tableManager_ = std::make_shared<CustomSectionHeightLRTVM>();
    screen->table_ = std::make_shared<platform::TableView>();
    screen->table_->setAccessibilityIdentifier("accountLanding.table");
    screen->tableManager_->setTableView(screen->table_);
    // The manager and the presenter are stored through the base class's setters, which is where
    // the typed getters below look for them.
    screen->setTableViewManagerObject(screen->tableManager_);
    screen->setPresenterObject(std::make_shared<AccountLandingPresenter>());
    return screen;
}

// The cast gives null when no manager is set and also when it is of another kind, so the callers
// here test the result before using it.
std::shared_ptr<CustomSectionHeightLRTVM> AccountLandingViewController::tableViewManager() const {
    return std::dynamic_pointer_cast<CustomSectionHeightLRTVM>(tableViewManagerObject());
}

std::shared_ptr<AccountLandingPresenter> AccountLandingViewController::presenter() const {
    return std::dynamic_pointer_cast<AccountLandingPresenter>(presenterObject());
}

void AccountLandingViewController::viewDidLoad() {
    TabLandingViewController::viewDidLoad();
    // The area must be added to the host before it is returned: the fields that receive it are
    // weak, so the view tree is what keeps it alive.
    const auto makeArea = [host = view()](const char* identifier) {
        auto area = std::make_shared<platform::View>();
        area->setAccessibilityIdentifier(identifier);
        host->addSubview(area);
        return area;
    };
    subscriberContainer_ = makeArea("accountLanding.subscriber");
    CTAContainer_ = makeArea("accountLanding.cta");
    contractCarouselContainer_ = makeArea("accountLanding.contracts");
    if (table_) view()->addSubview(table_);
    if (auto landing = presenter(); landing && tableViewManager()) tableViewManager()->setDelegate(landing);
    if (auto manager = tableViewManager()) {
        manager->registerTableViewCell();
        manager->removeExtraDividers();
    }
    // Taken before layout and before a later build can set the height to 0, so there is a value to
    // go back to. It is 320 unless the setter ran before the view loaded.
    initialContractCarouselHeight_ = contractTileCarouselHeight_;
    layoutAreas();
}

void AccountLandingViewController::viewWillAppear(bool animated) {
    TabLandingViewController::viewWillAppear(animated);
    if (auto landing = presenter()) {
        // Both calls run on every appearance, not just the first, so coming back to the tab
        // refreshes the page again.
        landing->presentScene();
        landing->refreshContent();
    }
}

void AccountLandingViewController::tabSelected() {
    auto manager = tableViewManager();
    if (auto table = manager ? manager->tableView() : nullptr) ViewLayout::scrollToTop(*table);
}

std::optional<std::string> AccountLandingViewController::navigationTitle() {
    return getLocalizedString("Tab.Account");
}

void AccountLandingViewController::setContractTileCarouselHeight(double height) {
    // A negative height becomes 0, which hides the area and moves the table up. Before the view
    // has loaded only the number is stored.
    contractTileCarouselHeight_ = std::max(0.0, height);
    layoutAreas();
}

void AccountLandingViewController::CTAPresentation(Action action, bool animate) {
    if (action == Action::hide) {
        // The areas are placed by frame, not by constraints: placing them
        // again is how the new height takes effect. Closing never animates.
        CTAContainerHeight_ = 0;
        layoutAreas();
        return;
    }
    // Stored before the layout runs, so CTAContainerHeight() already gives the open height while
    // the frames are still moving.
    CTAContainerHeight_ = ListRowAlertViewItem::cellHt();
    // The closure may outlive this call, so it holds the screen weakly and does nothing once the
    // screen is gone. The static cast is sound because the pointer was taken from this very
    // object.
    std::weak_ptr<platform::ViewController> weak = shared_from_this();
    const auto relayout = [weak] {
        auto self = std::static_pointer_cast<AccountLandingViewController>(weak.lock());
        if (!self) return;
        self->layoutAreas();
        self->view()->layoutIfNeeded();
    };
    if (animate) {
        platform::View::animate(0.5, relayout);
    } else {
        relayout();
    }
}

void AccountLandingViewController::displayActionListRow(const std::vector<veltroui::ListRowSection>& sections) {
    if (auto manager = tableViewManager()) manager->displayActionListRow(sections, shared_from_this());
}

void AccountLandingViewController::displayCTAActionListRow(const std::shared_ptr<veltroui::ListRowItem>& item,
                                                           const platform::IndexPath& indexPath) {
    if (auto manager = tableViewManager()) manager->insertRow(item, indexPath);
}

void AccountLandingViewController::layoutAreas() {
    // Heights can be set before the view exists; viewDidLoad() ends with this call, so they still
    // take effect.
    if (!isViewLoaded()) return;
    const double width = platform::Screen::main()->bounds().width;
    double y = 0;
    // The running y is shared by reference, so the order of the calls is the order on the page.
    // With the banner closed and the carousel at 320, the header sits at 0, the hidden banner and
    // the carousel at 64, and the table at 384. A missing area is skipped and takes no space.
    const auto place = [&](const std::shared_ptr<platform::View>& area, double areaHeight) {
        if (!area) return;
        area->setFrame({0, y, width, areaHeight});
        area->setHidden(areaHeight <= 0);
        y += areaHeight;
    };
    place(subscriberContainer(), kSubscriberHeight);
    place(CTAContainer(), CTAContainerHeight_);
    place(contractCarouselContainer(), contractTileCarouselHeight_);
    // The table has no height of its own: it is as tall as its rows and
    // headings, and the page scrolls as a whole.
    if (table_) table_->setFrame({0, y, width, 0});
}

} // namespace veltro
