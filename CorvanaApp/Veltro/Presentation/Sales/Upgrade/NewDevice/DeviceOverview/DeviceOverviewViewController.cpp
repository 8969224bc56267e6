/*
 * Builds the description screen from its interface file, gives it a table manager and a presenter,
 * and starts that presenter once the view has loaded. The presenter has to be set before the view
 * loads, as makeScene does, because viewDidLoad is where the load begins. The bottom stack is
 * owned by the screen and is added empty.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/DeviceOverview/DeviceOverviewViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/DeviceOverview/DeviceOverviewPresenter.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<DeviceOverviewViewController> DeviceOverviewViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<DeviceOverviewViewController>();
    screen->useSceneTable(std::make_shared<ListRowTableViewManager>());
    screen->setPresenterObject(std::make_shared<DeviceOverviewPresenter>());
    return screen;
}

std::shared_ptr<DeviceOverviewPresenter> DeviceOverviewViewController::deviceOverviewPresenter() const {
    // Gives null when no presenter is set or it is of another type, so callers test the result.
    return std::dynamic_pointer_cast<DeviceOverviewPresenter>(presenterObject());
}

std::shared_ptr<ListRowTableViewManager> DeviceOverviewViewController::deviceOverviewTableViewManager() const {
    return std::dynamic_pointer_cast<ListRowTableViewManager>(tableViewManagerObject());
}

void DeviceOverviewViewController::viewDidLoad() {
    SalesListRowViewController::viewDidLoad();
    // The scene's bottom area, below the table: the presenter lays its button there.
    bottomArea_->setAxis(platform::StackView::Axis::vertical);
    view()->addSubview(bottomArea_);
    setBottomStackView(bottomArea_);
    // Runs last so that the bottom area is already registered with the base when the presenter
    // lays its button.
    if (auto presenter = deviceOverviewPresenter()) presenter->presentScene();
}

std::optional<std::string> DeviceOverviewViewController::navigationTitle() {
    return getLocalizedString("Sales.Device.Details.Title");
}

bool DeviceOverviewViewController::isKindOf(std::string_view className) const {
    // Own name first, then the base's answer, so an ancestor's name matches too.
    return className == "DeviceOverviewViewController" || SalesListRowViewController::isKindOf(className);
}

} // namespace veltro
