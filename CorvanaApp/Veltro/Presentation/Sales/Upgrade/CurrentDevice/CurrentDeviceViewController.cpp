/*
 * Puts the page's screen together and hands its content to the presenter. The scene factory gives
 * the screen its presenter before it is returned, `loadView` takes the scroll view, main stack and
 * bottom stack from the page layout shared with the protection screens, and `viewDidLoad`
 * registers the row cells. Each `viewWillAppear` then asks the presenter to present the scene, so
 * the stacks and cells are in place by that time.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/CurrentDeviceViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/CurrentDevicePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ProtectionScreens.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/CenteredTextButtonTableViewCell.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"

namespace veltro {

std::shared_ptr<CurrentDeviceViewController> CurrentDeviceViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<CurrentDeviceViewController>();
    screen->setPresenterObject(std::make_shared<CurrentDevicePresenter>());
    return screen;
}

void CurrentDeviceViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
    // The check lets this run again, or after another caller has registered the same nib, without
    // a second registration.
    if (!platform::Nib::exists(CenteredTextButtonTableViewCell::kNibName)) CenteredTextButtonTableViewCell::registerNib();
}

// The base holds the presenter as a general object; the cast gives null when there is none or it
// is of another kind, so callers test the result.
std::shared_ptr<CurrentDevicePresenter> CurrentDeviceViewController::presenter() const {
    return std::dynamic_pointer_cast<CurrentDevicePresenter>(presenterObject());
}

void CurrentDeviceViewController::loadView() {
    SalesListRowViewController::loadView();
    // The base loads first, then the page is laid out on this screen. `mainStackView()` gives null
    // until this has run.
    auto page = ProtectionScreens::layOutPage(*this);
    scrollView_ = page.scrollView;
    mainStackView_ = page.stackView;
    bottomStack_ = page.bottomStackView;
}

void CurrentDeviceViewController::viewDidLoad() {
    SalesListRowViewController::viewDidLoad();
    // Called for its effect alone, ahead of the application's own cells; the returned registry is
    // not kept.
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
}

void CurrentDeviceViewController::viewWillAppear(bool animated) {
    SalesListRowViewController::viewWillAppear(animated);
    if (auto owner = presenter()) owner->presentScene(false);
}

// The same title whatever the line's contract. The key carries no translator
// comment (such as "Current Device Title"): none would ever be shown, and the
// tables here carry the texts alone.
std::optional<std::string> CurrentDeviceViewController::navigationTitle() {
    return getLocalizedString("Sales.Upgrade.Return");
}

bool CurrentDeviceViewController::isKindOf(std::string_view className) const {
    // Compares names, then asks the base, so the names of the parent classes answer true as well.
    return className == "CurrentDeviceViewController" || SalesListRowViewController::isKindOf(className);
}

} // namespace veltro
