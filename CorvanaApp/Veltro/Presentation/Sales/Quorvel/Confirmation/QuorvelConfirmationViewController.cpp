/*
 * Sets up the confirmation screen and leaves the filling of its page to the presenter. makeScene()
 * joins the screen to a new presenter, loadView() makes the stack for the rows, and viewDidLoad()
 * then starts the presenter, so the stack is there before anything is laid into it.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/Confirmation/QuorvelConfirmationViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/Confirmation/QuorvelConfirmationPresenter.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"

namespace veltro {

std::shared_ptr<QuorvelConfirmationViewController> QuorvelConfirmationViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<QuorvelConfirmationViewController>();
    auto presenter = std::make_shared<QuorvelConfirmationPresenter>();
    screen->setPresenterObject(presenter);
    return screen;
}

void QuorvelConfirmationViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
}

std::shared_ptr<QuorvelConfirmationPresenter> QuorvelConfirmationViewController::presenter() const {
    // Gives nullptr when no presenter is set or it is of another class, so callers must test the
    // result.
    return std::dynamic_pointer_cast<QuorvelConfirmationPresenter>(presenterObject());
}

void QuorvelConfirmationViewController::loadView() {
    SalesBaseViewController::loadView();
    stackView_ = loadScrolledPage(0).stackView;
}

void QuorvelConfirmationViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    // The row cells are registered before the presenter starts, since the page it brings up is
    // made of such rows.
    ApplicationListRowCells::registerAll();
    if (auto owner = presenter()) owner->presentScene();
}

void QuorvelConfirmationViewController::viewDidAppear(bool animated) {
    SalesBaseViewController::viewDidAppear(animated);
    // Repeated at each appearance, after the base class has done its own work.
    navigationItem().setHidesBackButton(true);
}

std::optional<std::string> QuorvelConfirmationViewController::navigationTitle() {
    return getLocalizedString("Quorvel.Title");
}

bool QuorvelConfirmationViewController::isKindOf(std::string_view className) const {
    return className == "QuorvelConfirmationViewController" || SalesBaseViewController::isKindOf(className);
}

} // namespace veltro
