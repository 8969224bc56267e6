/*
 * Assembles the deals screen from a table manager and a presenter, and passes the presenter's
 * sections on to the table. makeScene() attaches both before the view loads its content, and
 * viewDidLoad() starts the presenter once the bottom area is in place.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PromoDetails/PromoDetailsViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PromoDetails/PromoDetailsPresenter.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<PromoDetailsViewController> PromoDetailsViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<PromoDetailsViewController>();
    screen->useSceneTable(std::make_shared<ListRowTableViewManager>());
    screen->setPresenterObject(std::make_shared<PromoDetailsPresenter>());
    return screen;
}

// Null when the attached presenter is of another type, in which case viewDidLoad() presents
// nothing.
std::shared_ptr<PromoDetailsPresenter> PromoDetailsViewController::promoDetailsPresenter() const {
    return std::dynamic_pointer_cast<PromoDetailsPresenter>(presenterObject());
}

std::shared_ptr<ListRowTableViewManager> PromoDetailsViewController::promoDetailsTableViewManager() const {
    return std::dynamic_pointer_cast<ListRowTableViewManager>(tableViewManagerObject());
}

// Without a list-row table manager the sections are dropped. shared_from_this() requires the
// screen to be owned by a shared pointer already.
void PromoDetailsViewController::displayInfo(const std::vector<veltroui::ListRowSection>& sections) {
    if (auto manager = promoDetailsTableViewManager()) manager->displayActionListRow(sections, shared_from_this());
}

void PromoDetailsViewController::viewDidLoad() {
    SalesListRowViewController::viewDidLoad();
    // The scene's bottom area, below the table: the presenter lays its button there.
    bottomArea_->setAxis(platform::StackView::Axis::vertical);
    view()->addSubview(bottomArea_);
    // Must come before presentScene(): the presenter asks for this stack when it lays its button,
    // and would add none if it were unset.
    setBottomStackView(bottomArea_);
    if (auto presenter = promoDetailsPresenter()) presenter->presentScene();
}

std::optional<std::string> PromoDetailsViewController::navigationTitle() {
    return getLocalizedString("Sales.Device.Deals.Title");
}

bool PromoDetailsViewController::isKindOf(std::string_view className) const {
    return className == "PromoDetailsViewController" || SalesListRowViewController::isKindOf(className);
}

} // namespace veltro
