/*
 * Sets up the plan wall's screen and leaves its content to the presenter. Making the scene
 * attaches the presenter, loading the view provides the stack the cards go into, and each
 * appearance asks the presenter to present again. The presenter has to be attached before the
 * screen appears, or that appearance loads nothing.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/SalesPlansViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/SalesPlansPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

SalesPlansViewController::SalesPlansViewController() = default;

std::shared_ptr<SalesPlansViewController> SalesPlansViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<SalesPlansViewController>();
    screen->setPresenterObject(std::make_shared<SalesPlansPresenter>());
    return screen;
}

void SalesPlansViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
    PlanView::registerNib();
}

// Null when no presenter is attached or the attached one is of another type, so callers test the
// result.
std::shared_ptr<SalesPlansPresenter> SalesPlansViewController::presenter() const {
    return std::dynamic_pointer_cast<SalesPlansPresenter>(presenterObject());
}

std::optional<std::string> SalesPlansViewController::navigationTitle() { return getLocalizedString("SelectPlans.Title"); }

bool SalesPlansViewController::isKindOf(std::string_view className) const {
    return className == "SalesPlansViewController" || SalesBaseViewController::isKindOf(className);
}

void SalesPlansViewController::loadView() {
    SalesBaseViewController::loadView();
    auto page = loadScrolledPage(12);
    scrollView_ = page.scrollView;
    // This field does not keep the stack alive: once the stack is gone, stackView() gives null and
    // the builder's build() returns without laying anything out.
    stackView_ = page.stackView;
    bottomStack_ = page.bottomStack;
}

void SalesPlansViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    // registerScene() registers the same nib, so the test avoids a second registration and still
    // covers a screen opened without it.
    if (!platform::Nib::exists(PlanView::kNibName)) PlanView::registerNib();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
}

void SalesPlansViewController::viewWillAppear(bool animated) {
    SalesBaseViewController::viewWillAppear(animated);
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
