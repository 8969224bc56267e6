/*
 * Sets up the number set-up screen's views and leaves the content to its presenter. registerScene
 * has to run before the screen is asked for by storyboard name, and it also registers the nib from
 * which the view manager makes its cards. After that loadView provides the empty stacks,
 * viewDidLoad registers the row cells, and viewDidAppear starts the presenter's load, which ends
 * in filling those stacks.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/PortInViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/PortInPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/Views/PortInView.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

std::shared_ptr<PortInViewController> PortInViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<PortInViewController>();
    // The presenter is attached before the screen is handed out, so the first viewDidAppear
    // already finds one to start.
    screen->setPresenterObject(std::make_shared<PortInPresenter>());
    return screen;
}

void PortInViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
    PortInView::registerNib();
}

std::shared_ptr<PortInPresenter> PortInViewController::presenter() const {
    return std::dynamic_pointer_cast<PortInPresenter>(presenterObject());
}

std::optional<std::string> PortInViewController::navigationTitle() { return getLocalizedString("Sales.PortIn.Title"); }

bool PortInViewController::isKindOf(std::string_view className) const {
    return className == "PortInViewController" || SalesBaseViewController::isKindOf(className);
}

void PortInViewController::loadView() {
    SalesBaseViewController::loadView();
    auto page = loadScrolledPage(0);
    page_ = page.scrollView;
    // scrollView_ and stackView_ are weak; page_ is what this class holds on to the scroll view
    // with.
    scrollView_ = page.scrollView;
    stackView_ = page.stackView;
    bottomStack_ = page.bottomStack;
}

void PortInViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    // The cell kinds are registered here, ahead of the first appearance, because the page built
    // after it is made of such rows.
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
}

void PortInViewController::viewDidAppear(bool animated) {
    SalesBaseViewController::viewDidAppear(animated);
    if (auto owner = presenter()) owner->presentScene();
}

} // namespace veltro
