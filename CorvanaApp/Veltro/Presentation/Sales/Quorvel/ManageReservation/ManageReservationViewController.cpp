/*
 * Assembles the manage page's scene and starts its loading. makeScene() gives the screen its table
 * manager and presenter before the view loads; viewDidLoad() then prepares the cells and the
 * bottom stack, connects the table to the presenter, and lets the presenter begin.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/ManageReservation/ManageReservationViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/ManageReservation/ManageReservationPresenter.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

std::shared_ptr<ManageReservationViewController> ManageReservationViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ManageReservationViewController>();
    screen->useSceneTable(std::make_shared<ListRowTableViewManager>());
    screen->setPresenterObject(std::make_shared<ManageReservationPresenter>());
    return screen;
}

void ManageReservationViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
}

// The base stores the presenter under a general type; the result is null when none is set or it is
// of another type, so callers check it.
std::shared_ptr<ManageReservationPresenter> ManageReservationViewController::presenter() const {
    return std::dynamic_pointer_cast<ManageReservationPresenter>(presenterObject());
}

void ManageReservationViewController::viewDidLoad() {
    SalesListRowViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    // The scene's stack below the table: the button that reserves for another line.
    bottomStack_ = std::make_shared<platform::StackView>();
    bottomStack_->setAxis(platform::StackView::Axis::vertical);
    view()->addSubview(bottomStack_);
    // Handing the stack to the base is what lets the view builder reach it through the screen when
    // it adds or clears the button.
    setBottomStackView(bottomStack_);
    auto owner = presenter();
    if (auto manager = tableViewManager(); manager && owner) manager->setDelegate(owner);
    // This must stay last: presenting starts the load that leads to rows and taps, which need the
    // registered cells, the bottom stack and the table's delegate in place.
    if (owner) owner->presentScene();
}

std::optional<std::string> ManageReservationViewController::navigationTitle() {
    return getLocalizedString("Quorvel.Title");
}

bool ManageReservationViewController::isKindOf(std::string_view className) const {
    return className == "ManageReservationViewController" || SalesListRowViewController::isKindOf(className);
}

} // namespace veltro
