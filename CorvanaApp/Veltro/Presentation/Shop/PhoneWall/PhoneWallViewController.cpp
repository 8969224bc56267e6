/*
 * Assembles the wall's screen and asks for a load at each appearance, leaving the content to the
 * presenter. The constructor makes the table manager, so it exists when loadView hands it the
 * table; makeScene adds the presenter afterwards. The base class keeps both as general objects,
 * and the accessors cast them back, which gives null when the object is absent or of another type.
 */
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallPresenter.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

// The manager is kept twice: here under its own type for loadView, and in the base, where
// tableViewManager() looks it up.
PhoneWallViewController::PhoneWallViewController() : sceneTableManager_(std::make_shared<ListRowTableViewManager>()) {
    setTableViewManagerObject(sceneTableManager_);
}

std::shared_ptr<PhoneWallViewController> PhoneWallViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<PhoneWallViewController>();
    screen->setPresenterObject(std::make_shared<PhoneWallPresenter>());
    return screen;
}

std::shared_ptr<PhoneWallPresenter> PhoneWallViewController::presenter() const {
    return std::dynamic_pointer_cast<PhoneWallPresenter>(presenterObject());
}

std::shared_ptr<ListRowTableViewManager> PhoneWallViewController::tableViewManager() const {
    return std::dynamic_pointer_cast<ListRowTableViewManager>(tableViewManagerObject());
}

void PhoneWallViewController::loadView() {
    SalesBaseViewController::loadView();
    auto topBar = std::make_shared<platform::View>();
    topBarContainer_ = topBar;
    auto banners = std::make_shared<platform::StackView>();
    banners->setAxis(platform::StackView::Axis::vertical);
    // Held weakly: the local keeps the stack alive until the view has received it, and
    // bannerStack() gives null once nothing owns it.
    bannerStack_ = banners;
    auto table = std::make_shared<platform::TableView>();
    sceneTableManager_->setTableView(table);
    view()->addSubview(topBar);
    view()->addSubview(banners);
    view()->addSubview(table);
}

void PhoneWallViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    if (auto manager = tableViewManager()) {
        manager->registerTableViewCell();
        manager->removeExtraDividers();
    }
}

void PhoneWallViewController::viewWillAppear(bool animated) {
    SalesBaseViewController::viewWillAppear(animated);
    auto wall = presenter();
    // The delegate is set before presentScene, so rows from this load find their tap handler in
    // place.
    if (auto manager = tableViewManager()) manager->setDelegate(wall);
    if (wall) wall->presentScene();
}

std::optional<std::string> PhoneWallViewController::navigationTitle() {
    return getLocalizedString("DeviceWall.Title");
}

bool PhoneWallViewController::isKindOf(std::string_view className) const {
    return className == "PhoneWallViewController" || SalesBaseViewController::isKindOf(className);
}

} // namespace veltro
