/*
 * Makes the decline screen and drives it through its lifecycle. loadView() takes the stacks from
 * the shared page layout, viewDidLoad() registers the cells and sets the close button, and
 * viewWillAppear() has the presenter present the page. The inputs set by the sales flow are just
 * stored here for others to read.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/DeclineProtection/DeclineProtectionViewController.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/DeclineProtection/DeclineProtectionPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ProtectionScreens.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/Views/DeclineOptionDetailView.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"

namespace veltro {

std::shared_ptr<DeclineProtectionViewController> DeclineProtectionViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<DeclineProtectionViewController>();
    // The presenter has to be in place before viewDidLoad(), because the close button captures it
    // there.
    screen->setPresenterObject(std::make_shared<DeclineProtectionPresenter>());
    return screen;
}

void DeclineProtectionViewController::registerScene() {
    // A closure is registered rather than a screen, and each run of it makes a new screen with its
    // own presenter.
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
    DeclineOptionDetailView::registerNib();
}

// Gives null when no presenter is set or it is of another class, so callers check the result.
std::shared_ptr<DeclineProtectionPresenter> DeclineProtectionViewController::presenter() const {
    return std::dynamic_pointer_cast<DeclineProtectionPresenter>(presenterObject());
}

void DeclineProtectionViewController::loadView() {
    SalesListRowViewController::loadView();
    auto page = ProtectionScreens::layOutPage(*this);
    // The stacks are null until this point, and the view builder returns early on a null main
    // stack.
    scrollView_ = page.scrollView;
    stackView_ = page.stackView;
    bottomStack_ = page.bottomStackView;
}

void DeclineProtectionViewController::viewDidLoad() {
    SalesListRowViewController::viewDidLoad();
    // The returned registry is not used; the call is made for its effect, ahead of the app's own
    // cells.
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    setBackButtonImage();
}

void DeclineProtectionViewController::setBackButtonImage() {
    std::weak_ptr<DeclineProtectionPresenter> weak = presenter();
    auto close = platform::BarButtonItem::withImage(platform::Image::named(kCloseImage), [weak] {
        if (auto owner = weak.lock()) owner->dismissView();
    });
    // The item shows an image without text, so the label is what a screen reader can speak.
    close->setAccessibilityLabel(NSLocalizedAccessibilityString("Accessibility.DeclineProtectionClose.Lbl", "close"));
    navigationItem().setLeftBarButtonItem(close);
}

void DeclineProtectionViewController::viewWillAppear(bool animated) {
    SalesListRowViewController::viewWillAppear(animated);
    // This also runs when a page pushed on top is closed, which is why the builder must clear its
    // stacks before filling them.
    if (auto owner = presenter()) owner->presentScene();
}

void DeclineProtectionViewController::viewDidAppear(bool animated) {
    SalesListRowViewController::viewDidAppear(animated);
    // Placed after the base call, so that right-hand items set during it are taken off again.
    navigationItem().setRightBarButtonItems({});
}

// Both arguments are ignored and the base version is not called, so a late call still leaves the
// right side of the bar empty.
void DeclineProtectionViewController::createOverflowIcon(bool, std::optional<bool>) {
    navigationItem().setRightBarButtonItems({});
}

std::optional<std::string> DeclineProtectionViewController::navigationTitle() {
    return getLocalizedString("Sales.EquipmentProtection.Title");
}

bool DeclineProtectionViewController::isKindOf(std::string_view className) const {
    // The literal has to follow the class name if that changes; other names are passed up to the
    // base classes.
    return className == "DeclineProtectionViewController" || SalesListRowViewController::isKindOf(className);
}

} // namespace veltro
