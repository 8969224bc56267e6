/*
 * Shows the protection offer. The scene is made with its presenter already attached, the page's
 * scroll view and stacks are laid out when the view loads, and each appearance hands over to the
 * presenter. The offer's builder then finds the stacks through this screen, so loadView has to
 * come before the first build, which does nothing while stackView() is null.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/DeclineProtection/DeclineProtectionViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ImportantDisclosure/ImportantDisclosureViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ProtectionScreens.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/Views/ProtectionOptionView.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"

namespace veltro {

std::shared_ptr<EquipmentProtectionViewController> EquipmentProtectionViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<EquipmentProtectionViewController>();
    screen->setPresenterObject(std::make_shared<EquipmentProtectionPresenter>());
    return screen;
}

void EquipmentProtectionViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
    // The disclosure's scene is registered from here, while the decline page and the option card
    // register themselves through their own calls below.
    platform::Storyboard::registerScene(
        ImportantDisclosureViewController::kStoryboard, ImportantDisclosureViewController::kStoryboard,
        [] { return ImportantDisclosureViewController::makeScene(); }, true);
    DeclineProtectionViewController::registerScene();
    // The builder asks for each card by its nib name and falls back to an empty card when it gets
    // none, so this has to run before the first offer is built.
    ProtectionOptionView::registerNib();
}

std::shared_ptr<EquipmentProtectionPresenter> EquipmentProtectionViewController::presenter() const {
    // Null when no presenter is attached or it is of another type; callers test the result before
    // they use it.
    return std::dynamic_pointer_cast<EquipmentProtectionPresenter>(presenterObject());
}

void EquipmentProtectionViewController::loadView() {
    SalesListRowViewController::loadView();
    auto page = ProtectionScreens::layOutPage(*this);
    scrollView_ = page.scrollView;
    stackView_ = page.stackView;
    bottomStack_ = page.bottomStackView;
}

void EquipmentProtectionViewController::viewDidLoad() {
    SalesListRowViewController::viewDidLoad();
    // The builder fetches its disclosure row by nib name and leaves the row out when the lookup
    // fails, so the cell registries are brought up here, before an appearance builds the page.
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
}

void EquipmentProtectionViewController::viewWillAppear(bool animated) {
    SalesListRowViewController::viewWillAppear(animated);
    if (auto owner = presenter()) owner->presentScene();
}

std::optional<std::string> EquipmentProtectionViewController::navigationTitle() {
    return getLocalizedString("Sales.EquipmentProtection.Title");
}

bool EquipmentProtectionViewController::isKindOf(std::string_view className) const {
    // Names other than this class's own go up the chain, so the screen also answers to whatever
    // its base accepts.
    return className == "EquipmentProtectionViewController" || SalesListRowViewController::isKindOf(className);
}

} // namespace veltro
