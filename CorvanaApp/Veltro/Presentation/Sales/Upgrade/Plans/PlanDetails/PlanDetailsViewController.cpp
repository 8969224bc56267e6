/*
 * Creates the plan-details screen and starts its presenter once the view is there. makeScene()
 * pairs the screen with a PlanDetailsPresenter, and the opener then sets the record, plan and
 * service. loadView() makes the scrolled page and keeps its stacks, and viewDidLoad() prepares the
 * row cells before it hands control to the presenter.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanDetailsViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanDetailsPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

PlanDetailsViewController::PlanDetailsViewController() = default;

std::shared_ptr<PlanDetailsViewController> PlanDetailsViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<PlanDetailsViewController>();
    // Has to be set before the view loads, since viewDidLoad() starts the page through presenter()
    // and does nothing without one.
    screen->setPresenterObject(std::make_shared<PlanDetailsPresenter>());
    return screen;
}

void PlanDetailsViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
}

std::shared_ptr<PlanDetailsPresenter> PlanDetailsViewController::presenter() const {
    return std::dynamic_pointer_cast<PlanDetailsPresenter>(presenterObject());
}

void PlanDetailsViewController::setPlanDetailsViewModel(std::optional<PlanDetailsViewModel> record) {
    // Tested before the move below empties `record`; storing nullopt later clears the record but
    // leaves the flag.
    if (record && record->isPlanWithAddon()) isPlanWithAddon_ = true;
    planDetailsViewModel_ = std::move(record);
}

std::optional<std::string> PlanDetailsViewController::navigationTitle() {
    return getLocalizedString("Sales.Plan.Details.Title");
}

bool PlanDetailsViewController::isKindOf(std::string_view className) const {
    return className == "PlanDetailsViewController" || SalesBaseViewController::isKindOf(className);
}

void PlanDetailsViewController::loadView() {
    SalesBaseViewController::loadView();
    auto page = loadScrolledPage(0);
    scrollView_ = page.scrollView;
    stackView_ = page.stackView;
    bottomStack_ = page.bottomStack;
}

void PlanDetailsViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    // Comes last because a cached answer may build the page at once, and its rows need the cells
    // registered above.
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
