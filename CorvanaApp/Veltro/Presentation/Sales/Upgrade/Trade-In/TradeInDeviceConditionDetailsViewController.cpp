/*
 * Builds the trade-in screen together with its presenter and starts a load whenever the screen
 * appears. loadView prepares the scroll view and the two stacks, which stay empty until the
 * presenter's load has finished and its view manager fills them through the screen's accessors.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInDeviceConditionDetailsViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInDeviceConditionDetailsPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

// The presenter is attached before the screen is handed out, so it is in place by the time
// viewDidAppear looks for it.
std::shared_ptr<TradeInDeviceConditionDetailsViewController> TradeInDeviceConditionDetailsViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<TradeInDeviceConditionDetailsViewController>();
    screen->setPresenterObject(std::make_shared<TradeInDeviceConditionDetailsPresenter>());
    return screen;
}

// Empty when no presenter is set or it is of another class; viewDidAppear then loads nothing.
std::shared_ptr<TradeInDeviceConditionDetailsPresenter> TradeInDeviceConditionDetailsViewController::presenter() const {
    return std::dynamic_pointer_cast<TradeInDeviceConditionDetailsPresenter>(presenterObject());
}

std::optional<std::string> TradeInDeviceConditionDetailsViewController::navigationTitle() {
    return getLocalizedString("Sales.Upgrade.TradeIn");
}

bool TradeInDeviceConditionDetailsViewController::isKindOf(std::string_view className) const {
    return className == "TradeInDeviceConditionDetailsViewController" || SalesBaseViewController::isKindOf(className);
}

void TradeInDeviceConditionDetailsViewController::loadView() {
    SalesBaseViewController::loadView();
    // The three views are kept as members because the layout comes later, from outside this class.
    auto page = loadScrolledPage(8);
    scrollView_ = page.scrollView;
    stackView_ = page.stackView;
    bottomStack_ = page.bottomStack;
    // Called for its effect alone, the result is dropped. Cell registration is done while the view
    // loads, ahead of the first layout.
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
}

void TradeInDeviceConditionDetailsViewController::viewDidAppear(bool animated) {
    SalesBaseViewController::viewDidAppear(animated);
    // Runs on every appearance, so coming back from a later step loads and lays out the page
    // again.
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
