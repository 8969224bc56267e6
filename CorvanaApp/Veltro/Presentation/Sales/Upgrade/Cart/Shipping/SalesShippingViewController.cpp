/*
 * Sets up the delivery step's screen and decides when its presenter loads. makeScene pairs the
 * interface file's screen with a new presenter, loadView makes the scrolled page, and viewDidLoad
 * readies the cells before it asks the presenter to load. Later loads hang on the presenter's
 * doneSubmitting flag, which viewWillAppear reads and clears.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

std::shared_ptr<SalesShippingViewController> SalesShippingViewController::makeScene() {
    // The presenter is attached before the screen is handed out: presenter() gives null without
    // one, and then neither viewDidLoad nor viewWillAppear loads anything.
    auto screen = AppBaseViewController::fromInterfaceFile<SalesShippingViewController>();
    screen->setPresenterObject(std::make_shared<SalesShippingPresenter>());
    return screen;
}

void SalesShippingViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
}

std::shared_ptr<SalesShippingPresenter> SalesShippingViewController::presenter() const {
    return std::dynamic_pointer_cast<SalesShippingPresenter>(presenterObject());
}

std::optional<std::string> SalesShippingViewController::navigationTitle() {
    return getLocalizedString("Sales.Delivery.Title");
}

bool SalesShippingViewController::isKindOf(std::string_view className) const {
    return className == "SalesShippingViewController" || SalesBaseViewController::isKindOf(className);
}

void SalesShippingViewController::loadView() {
    SalesBaseViewController::loadView();
    auto page = loadScrolledPage(0);
    scrollView_ = page.scrollView;
    bottomStack_ = page.bottomStack;
    // Held weakly, unlike the other two, so mainStackView() gives null once nothing else owns the
    // page's column.
    mainStackView_ = page.stackView;
}

void SalesShippingViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    if (auto owner = presenter()) owner->callApi();
}

void SalesShippingViewController::viewWillAppear(bool animated) {
    SalesBaseViewController::viewWillAppear(animated);
    auto owner = presenter();
    if (!owner || !owner->doneSubmitting()) return;
    // Cleared before the call, so one completed step causes one reload and the next appearance,
    // with the flag still false, causes none.
    owner->setDoneSubmitting(false);
    owner->callApi();
}

} // namespace veltro
