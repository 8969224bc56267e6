/*
 * Builds the reservation wall's screen and ties its three parts together: the screen, its
 * presenter and its table manager. The constructor makes the table manager, makeScene adds the
 * presenter, loadView gives the manager its table, and viewDidLoad prepares the cells and starts
 * the presenter's load. The table has to reach the manager in loadView, because viewDidLoad
 * already works on it.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/ReserveDeviceWallViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/ReserveDeviceWallPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/Views/ReserveDeviceCell.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

ReserveDeviceWallViewController::ReserveDeviceWallViewController()
    : sceneTableManager_(std::make_shared<ListRowTableViewManager>()) {
    // The same manager is held twice: the member keeps its concrete type for loadView, while the
    // base's slot is what tableViewManager() reads back.
    setTableViewManagerObject(sceneTableManager_);
}

std::shared_ptr<ReserveDeviceWallViewController> ReserveDeviceWallViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ReserveDeviceWallViewController>();
    screen->setPresenterObject(std::make_shared<ReserveDeviceWallPresenter>());
    return screen;
}

void ReserveDeviceWallViewController::registerScene() {
    // Both registrations take a factory, so each request makes a new object and no two walls or
    // rows share one.
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
    veltroui::ListRowCellRegistry::shared().registerCell(veltroui::ListRowCellIdentifier::RESERVE_DEVICE_CELL,
                                                         [] { return std::make_shared<ReserveDeviceCell>(); });
}

// Null when no presenter is set or when it is of another type, so callers check the result.
std::shared_ptr<ReserveDeviceWallPresenter> ReserveDeviceWallViewController::presenter() const {
    return std::dynamic_pointer_cast<ReserveDeviceWallPresenter>(presenterObject());
}

std::shared_ptr<ListRowTableViewManager> ReserveDeviceWallViewController::tableViewManager() const {
    return std::dynamic_pointer_cast<ListRowTableViewManager>(tableViewManagerObject());
}

void ReserveDeviceWallViewController::loadView() {
    SalesBaseViewController::loadView();
    auto table = std::make_shared<platform::TableView>();
    sceneTableManager_->setTableView(table);
    view()->addSubview(table);
}

void ReserveDeviceWallViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    // The cells are registered before presentScene can lead to rows that need them.
    ApplicationListRowCells::registerAll();
    if (auto manager = tableViewManager()) {
        manager->registerTableViewCell();
        manager->removeExtraDividers();
    }
    auto wall = presenter();
    if (wall) wall->presentScene();
    if (auto manager = tableViewManager()) manager->setDelegate(wall);
}

std::optional<std::string> ReserveDeviceWallViewController::navigationTitle() {
    return getLocalizedString("Quorvel.Title");
}

// Answers to its own name first and then hands the question to the base, so the names of the base
// classes match too.
bool ReserveDeviceWallViewController::isKindOf(std::string_view className) const {
    return className == "ReserveDeviceWallViewController" || SalesBaseViewController::isKindOf(className);
}

} // namespace veltro
