/*
 * Sets up the screen that shows the pricing cards and hands its work to the presenter. makeScene
 * pairs a fresh screen with its presenter, and registerScene makes that pair and the nibs used by
 * the cards available by name, so it has to run before the storyboard scene is asked for. loadView
 * then creates the scrolled stack, and viewDidLoad starts the presenter's load, whose result is
 * laid into that stack.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/PricingOptionsViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/PricingOptionsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/Views/DueViewTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/Views/SegmentedView.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/CenteredTextButtonTableViewCell.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

PricingOptionsViewController::PricingOptionsViewController() = default;

std::shared_ptr<PricingOptionsViewController> PricingOptionsViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<PricingOptionsViewController>();
    screen->setPresenterObject(std::make_shared<PricingOptionsPresenter>());
    return screen;
}

void PricingOptionsViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
    SegmentedView::registerNib();
    DueViewTableViewCell::registerNib();
    // These two nibs belong to the dashboard and usage folders and may already be registered by
    // them, so each is registered only when its name is still free.
    if (!platform::Nib::exists(LabelWithImageView::kNibName)) LabelWithImageView::registerNib();
    if (!platform::Nib::exists(CenteredTextButtonTableViewCell::kNibName)) CenteredTextButtonTableViewCell::registerNib();
}

// Null when no presenter is set or when it is of another type, so callers check the result before
// using it.
std::shared_ptr<PricingOptionsPresenter> PricingOptionsViewController::presenter() const {
    return std::dynamic_pointer_cast<PricingOptionsPresenter>(presenterObject());
}

std::optional<std::string> PricingOptionsViewController::navigationTitle() {
    return getLocalizedString("Sales.Payment.Options.Title");
}

bool PricingOptionsViewController::isKindOf(std::string_view className) const {
    return className == "PricingOptionsViewController" || SalesBaseViewController::isKindOf(className);
}

void PricingOptionsViewController::loadView() {
    SalesBaseViewController::loadView();
    // The member is a weak reference: the page's view tree owns the stack. It has to be set here,
    // before the view manager is created, because that reads the stack in its constructor.
    mainStackView_ = loadScrolledPage(12).stackView;
}

void PricingOptionsViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    // Comes last, so the stack exists and the row cells are registered by the time the load leads
    // to a layout.
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
